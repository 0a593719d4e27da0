namespace game { int game_library_anchor = 0; }
