namespace app { int app_library_anchor = 0; }
