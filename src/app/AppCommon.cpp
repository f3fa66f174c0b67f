// Shared start-up of the game and the harness.
