// Test harness: grows with the engine and the wire layer.
