#pragma once
// Every behaviour of the game, registered by class name before any template is built.
// The game calls it once at start; tests, the preview and the benchmarks that build
// panels call it too. Calling it again changes nothing.
void RegisterGameBehaviours();
