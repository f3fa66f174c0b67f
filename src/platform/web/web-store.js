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
  // What a page that went kept aside (see welkoStoreNow), laid over what IndexedDB had where it
  // is newer, then copied there.
  var PENDING = 'welko-store-pending';
  function takePending() {
    var pending = null;
    try { pending = JSON.parse(localStorage.getItem(PENDING) || 'null'); } catch (e) { }
    if (!pending) return false;
    Object.keys(pending).sort().forEach(function (path) {
      var e = pending[path];
      try {
        var had = FS.analyzePath(path);
        if (had.exists && FS.stat(path).mtime.getTime() >= e.t) return;
        if (FS.isDir(e.m)) {
          FS.mkdirTree(path, e.m);
        } else {
          var bytes = atob(e.d), data = new Uint8Array(bytes.length);
          for (var i = 0; i < bytes.length; ++i) data[i] = bytes.charCodeAt(i);
          FS.writeFile(path, data);
        }
        FS.utime(path, e.t, e.t);
      } catch (err) {
        console.warn('Welko: a save kept aside could not be put back (' + path + '): ' + err);
      }
    });
    try { localStorage.removeItem(PENDING); } catch (e) { }
    return true;
  }
  FS.syncfs(true, function (err) {
    if (err) Module.welkoStoreLoadError = String(err);
    if (takePending()) Module.welkoSyncStore();
    removeRunDependency('welko-store');
  });
  var busy = false, again = false;
  // When the last whole copy began: what changed since then is what a copy now must carry.
  var copiedFrom = 0;
  Module.welkoSyncStore = function () {
    if (busy) { again = true; return; }
    busy = true;
    var began = Date.now();
    FS.syncfs(false, function (err) {
      busy = false;
      if (err) console.warn('Welko: the saves could not be stored in the browser: ' + err);
      else { Module.welkoStoreSyncs++; copiedFrom = Math.max(copiedFrom, began); }
      if (again) { again = false; Module.welkoSyncStore(); }
    });
  };
  // A page that goes has no time for the copy above, which asks the database twice before it
  // writes: what changed since the last whole copy is put in one write begun at once (entries as
  // IDBFS keeps them; files removed meanwhile stay until the next copy). The browser may still
  // drop that write as the page goes, so the same files are also kept aside in localStorage,
  // which is written at once, and put back by the next page.
  Module.welkoStoreNow = function () {
    var db = IDBFS.dbs[dir];
    if (!db) { Module.welkoSyncStore(); return; }
    var since = copiedFrom - 1000;
    var paths = [], check = [dir];
    while (check.length) {
      var p = check.pop();
      var names = FS.readdir(p);
      for (var i = 0; i < names.length; ++i) {
        if (names[i] == '.' || names[i] == '..') continue;
        var path = PATH.join2(p, names[i]);
        var stat = FS.stat(path);
        if (FS.isDir(stat.mode)) check.push(path);
        if (stat.mtime.getTime() >= since) paths.push(path);
      }
    }
    if (!paths.length) return;
    try {
      var pending = JSON.parse(localStorage.getItem(PENDING) || 'null') || {};
      paths.forEach(function (path) {
        var stat = FS.stat(path), e = { m: stat.mode, t: stat.mtime.getTime() };
        if (!FS.isDir(stat.mode)) {
          var data = FS.readFile(path), text = '';
          for (var i = 0; i < data.length; i += 0x8000) text += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
          e.d = btoa(text);
        }
        pending[path] = e;
      });
      localStorage.setItem(PENDING, JSON.stringify(pending));
    } catch (e) {
      console.warn('Welko: the saves could not be kept aside in the browser: ' + e);
    }
    try {
      var transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
      var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
      paths.sort().forEach(function (path) {
        IDBFS.loadLocalEntry(path, function (err, entry) { if (!err) store.put(entry, path); });
      });
      // Nothing more comes: the browser may write it now rather than when this task ends.
      if (transaction.commit) transaction.commit();
    } catch (e) {
      console.warn('Welko: the saves could not be stored in the browser: ' + e);
    }
  };
  if (typeof navigator !== 'undefined' && navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then(function (kept) {
      Module.welkoStorePersisted = kept;
    }, function () { Module.welkoStorePersisted = false; });
  }
});
