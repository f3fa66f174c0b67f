/*
 * Connects the engine's file layer to the storage functions the page puts on Module. Use sets the
 * data folder and hooks Sync to run after syncs; each call into the page does nothing when its
 * function is absent.
 */
#include "platform/web/WebStore.h"

#include <emscripten.h>

#include <cstdlib>

#include "platform/Files.h"
#include "platform/Log.h"

EM_JS(void, welko_store_sync, (), {
  if (Module.welkoSyncStore) Module.welkoSyncStore();
});

EM_JS(void, welko_store_now, (), {
  if (Module.welkoStoreNow) Module.welkoStoreNow();
});

// What went wrong loading the store, or an empty string.
EM_JS(char*, welko_store_load_error, (), {
  var e = Module.welkoStoreLoadError || "";
  var n = lengthBytesUTF8(e) + 1;
  var p = _malloc(n);
  stringToUTF8(e, p, n);
  return p;
});

void WebStore::Use() {
  Files::SetDataFolder(FOLDER, true);
  Files::SetAfterSync([](const std::string&) { Sync(); });
  char* error = welko_store_load_error();
  if (error && *error) Log::Warning(std::string("The saves could not be read from the browser's storage: ") + error);
  // The text was allocated with _malloc on the JavaScript side, so it is released here.
  free(error);
}

void WebStore::Sync() { welko_store_sync(); }

void WebStore::StoreNow() { welko_store_now(); }
