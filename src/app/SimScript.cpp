// The harness script runner.
