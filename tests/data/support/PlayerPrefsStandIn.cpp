// The framework tests' in-memory stored preferences, shared rather than copied; it builds
// to nothing once the real store is in the platform library.
#include "framework/support/MemoryPlayerPrefs.cpp"
