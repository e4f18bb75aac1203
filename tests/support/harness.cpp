// Test harness; grows with the engine and runtime.
