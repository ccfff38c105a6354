#pragma once

#include "core/clipboard/clipboard_manager.h"
#include "core/clipboard/clipboard_service.h"
#include "core/clipboard/clipboard_view_model.h"
#include "support/fake_clipboard.h"
#include "support/rule_extraction.h"

#include <QNetworkAccessManager>

// The clipboard's view model over a fake system clipboard, without the models and
// without error reports: what the panels and the form need in tests.
struct OfflineClipboard {
    QNetworkAccessManager network;
    FakeClipboard system;
    ClipboardManager selection;
    ClipboardService monitor{system, selection};
    RuleExtraction rules{network};
    ClipboardViewModel clipboard{monitor, selection, rules.extractor, AIServiceAccess{}, nullptr};
};
