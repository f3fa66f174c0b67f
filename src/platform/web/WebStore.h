#pragma once
// The saves in the browser: the data folder is a folder of the page's memory on IDBFS, which the
// page fills from the browser's IndexedDB before the program starts (web-store.js) and copies
// back after every folder sync (so after every atomic write), when the page is hidden and when it
// goes. The game's own files and their recovery work there as on a disk.
#include <string>

class WebStore {
 public:
  // Where the page mounts the store.
  static constexpr const char* FOLDER = "/welko";
  // Makes FOLDER the data folder (one page's own: no other program writes it) and copies it to
  // lasting storage after each folder sync. Logs why when the browser kept nothing for the page.
  static void Use();
  // Starts a copy of the store to lasting storage; a copy asked for while one runs follows it.
  static void Sync();
  // Writes what changed since the last whole copy in one go, begun before this returns: for a
  // page that is going, which has no time left for Sync's copy.
  static void StoreNow();
};
