// welko-sim.js under node: the harness reads its environment (WELKO_DATA_DIR, TMPDIR, HOME) as
// the native program does, instead of emscripten's made-up one.
if (typeof process === 'object' && process.env) {
  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    for (var name in process.env) ENV[name] = process.env[name];
  });
}
