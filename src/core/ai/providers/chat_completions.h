/*
 * Builds a request with the fixed instructions as the system message ahead of the user's prompt,
 * and reads the reply from the first choice.
 */
#pragma once

#include "core/ai/answer_path.h"
#include "core/ai/prompt.h"
#include "extract/json.h"

// The chat-completions format that OpenAI and Mistral share.
namespace chat_completions {

inline Json body(const QString& model, const QString& userPrompt) {
    return Json{
        {"model", model.toStdString()},
        {"max_tokens", 4096},
        {"messages",
         Json::array({{{"role", "system"}, {"content", prompt::systemPrompt().toStdString()}},
                      {{"role", "user"}, {"content", userPrompt.toStdString()}}})}};
}

inline std::optional<QString> answerText(const Json& answer, const QString& who) {
    // The typed zero is an array index among member names; a bare 0 could also be taken for a null
    // pointer.
    return textAt(answer, {"choices", size_t(0), "message", "content"}, who);
}

} // namespace chat_completions
