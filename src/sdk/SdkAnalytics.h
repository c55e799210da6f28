#pragma once
// The save store's analytics notes reach the publisher SDK as custom events.
namespace QuorvaSDK {

// Installs the data layer's analytics sink: each note goes out through
// QuorvaApp::CustomEvent. The game calls it once at start, before any note can be sent.
void ConnectAnalytics();

}  // namespace QuorvaSDK
