#pragma once
// A check of an Ogg Vorbis stream's comment header before the decoder reads it: the decoder
// (stb_vorbis 1.22) trusts the lengths written there, so a damaged or hostile file could make
// it write far past its memory. Only the lengths are checked; the decoder judges the rest.
#include <string>
#include <string_view>

namespace engine {

// bytes: the whole file. Empty when the lengths fit in their packet (or the file is not Ogg,
// which the decoder reports); otherwise what is wrong, also when the file ends before its
// comment header does or that header is implausibly large.
std::string check_vorbis_comment_lengths(std::string_view bytes);

}  // namespace engine
