#include "limited_get.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <functional>
#include <map>
#include <vector>

namespace {

bool ending = false;

// How to end each GET under way, by its reply.
std::map<QNetworkReply*, std::function<void()>>& underWay() {
    static std::map<QNetworkReply*, std::function<void()>> stoppers;
    return stoppers;
}

// Takes a GET off the list as the wait ends.
struct Unlisted {
    QNetworkReply* reply;
    ~Unlisted() { underWay().erase(reply); }
};

} // namespace

void endAllDownloads() {
    ending = true;
    std::vector<QNetworkReply*> replies;
    for (const auto& [reply, stop] : underWay())
        replies.push_back(reply);
    // Each stop resumes its task, which may end others meanwhile.
    for (QNetworkReply* reply : replies) {
        const auto found = underWay().find(reply);
        if (found != underWay().end()) {
            const std::function<void()> stop = found->second;
            stop();
        }
    }
}

QCoro::Task<LimitedReply> getWithin(QNetworkAccessManager& network, QNetworkRequest request,
                                    std::chrono::milliseconds limit, qint64 maxBytes) {
    LimitedReply result;
    // This task resumes inside the reply's `finished`, emitted from `abort`: the reply
    // is deleted later.
    result.reply.reset(network.get(request));
    QNetworkReply* const reply = result.reply.get();
    // The program's end gives up a GET as if its time had run out.
    bool ended = ending;
    if (ending)
        reply->abort();
    else
        underWay().emplace(reply, [reply, &ended] {
            ended = true;
            reply->abort();
        });
    BoundedBody received;
    {
        const Unlisted unlisted{reply};
        received = co_await readWithin(reply, limit, maxBytes);
    }
    result.end = ended ? LimitedReply::End::TimedOut : received.end;
    if (result.end == LimitedReply::End::Finished)
        result.body = std::move(received.body);
    co_return std::move(result);
}
