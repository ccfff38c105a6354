#pragma once

class AppInfo;
class PreferenceStore;

// After an upgrade, drops every cached preference except the chosen language and
// theme, then records the running version. Never fails outwards.
void resetCacheOnVersionChange(PreferenceStore& preferences, const AppInfo& appInfo);
