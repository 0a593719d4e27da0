/* The Ogg Vorbis decoder itself, from Debian's libstb-dev, compiled once for every build (the
   browser build too, which cannot link the system library). Its own C file keeps the
   decoder's macros and statics away from the engine's sources. */
#include <stb_vorbis.h>
