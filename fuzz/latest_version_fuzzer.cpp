// Any bytes as the service's answer with the latest released version: the update
// check reads it and compares it with the installed version. The check never fails.

#include "answer_fuzzing.h"
#include "core/api/backend_api_client.h"
#include "core/update/auto_update_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fuzzing::FixedAppInfo appInfo;
    fuzzing::network().answer({200, fuzzing::bytesOf(data, size)});
    fuzzing::ServiceClient service;
    BackendApiClient& client = service.client;

    AutoUpdateService updates(appInfo);
    updates.initialize();
    const QString platform = appInfo.platformName();
    const AutoUpdateService::FetchLatest latest = [&client, platform] {
        return client.getLatestVersion(platform);
    };
    (void)fuzzing::finish(updates.checkForUpdates(latest));
    if (updates.version())
        (void)AutoUpdateService::compareVersions(*updates.version(), appInfo.version());
    return 0;
}
