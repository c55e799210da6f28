#pragma once
// Where the save store's analytics notes go. The data layer knows no SDK: the SDK layer
// installs the sink at start-up (QuorvaSDK::ConnectAnalytics) and each note goes out
// as its custom event. Before that, or with none installed, a note is only logged.
#include <functional>
#include <string_view>

using AnalyticsSink = std::function<void(std::string_view name, std::string_view value)>;

// Installs the sink notes go to and returns the one it replaces (so a test can put it
// back). An empty sink sends nothing.
AnalyticsSink InstallAnalyticsSink(AnalyticsSink sink);

// Sends one note: a name and its value, e.g. "NoteData" and "lv=7&cad=0&...".
void SendAnalyticsNote(std::string_view name, std::string_view value);
