// The saves' folder: IDBFS at /welko, filled from IndexedDB before main() runs (a run
// dependency holds the start), and copied back whenever the program asks (Module.welkoSyncStore),
// one copy at a time. The page also asks the browser to keep the storage.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var dir = '/welko';
  FS.mkdir(dir);
  FS.mount(IDBFS, {}, dir);
  Module.welkoStoreLoadError = '';
  Module.welkoStoreSyncs = 0;
  addRunDependency('welko-store');
  FS.syncfs(true, function (err) {
    if (err) Module.welkoStoreLoadError = String(err);
    removeRunDependency('welko-store');
  });
  var busy = false, again = false;
  Module.welkoSyncStore = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('Welko: the saves could not be stored in the browser: ' + err);
      else Module.welkoStoreSyncs++;
      if (again) { again = false; Module.welkoSyncStore(); }
    });
  };
  if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (kept) {
      Module.welkoStorePersisted = kept;
    }, function () { Module.welkoStorePersisted = false; });
  }
});
