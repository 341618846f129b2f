/*
 * Turns the bytes of an Ogg Vorbis file into a mixer chunk in three steps, each of which can stop
 * the work with a reason in error. DecodeOgg first has IsCompleteOgg walk the page framing, then
 * ReadPcm runs vorbisfile over the bytes in memory, and ToChunk converts the samples to the output
 * format. The encoded bytes are borrowed from the caller throughout, while the finished chunk owns
 * its samples.
 */
#include "sound/OggDecoder.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include <SDL.h>
#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

namespace kyrsound {
namespace {

constexpr int kBytesPerSample = 2;
constexpr int kReadBlock = 16384;

// The file's bytes as vorbisfile reads them.
struct SMemoryStream {
  const std::string* Data;
  std::size_t At = 0;
};

// Keeps fread's contract: only whole items are copied and counted. With 10 bytes left, size 4 and
// count 5, it copies 8 bytes and returns 2; at the end it returns 0.
std::size_t ReadMemory(void* out, std::size_t size, std::size_t count, void* source) {
  auto* stream = static_cast<SMemoryStream*>(source);
  const std::size_t left = stream->Data->size() - stream->At;
  const std::size_t bytes = size == 0 ? 0 : std::min(left / size, count) * size;
  std::memcpy(out, stream->Data->data() + stream->At, bytes);
  stream->At += bytes;
  return size == 0 ? 0 : bytes / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
  auto* stream = static_cast<SMemoryStream*>(source);
  const auto size = static_cast<ogg_int64_t>(stream->Data->size());
  ogg_int64_t base = 0;  // SEEK_SET
  if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(stream->At);
  if (whence == SEEK_END) base = size;
  const ogg_int64_t target = base + offset;
  // The position just past the last byte is allowed, since vorbisfile seeks to the end to learn
  // the length. A refused seek leaves At where it was, so At never exceeds the size and
  // ReadMemory's subtraction cannot wrap.
  if (target < 0 || target > size) return -1;
  stream->At = static_cast<std::size_t>(target);
  return 0;
}

long TellMemory(void* source) { return static_cast<long>(static_cast<SMemoryStream*>(source)->At); }

// The stream's samples as signed 16-bit in the machine's byte order, with its channels and rate.
struct SPcm {
  std::vector<std::uint8_t> Bytes;
  int Channels = 0;
  long Rate = 0;
};

bool ReadPcm(const std::string& data, SPcm& pcm, std::string& error) {
  SMemoryStream stream{&data};
  // The null entry is the close callback: the bytes belong to the caller, so ov_clear has nothing
  // to close.
  const ov_callbacks callbacks{ReadMemory, SeekMemory, nullptr, TellMemory};
  OggVorbis_File file;
  if (ov_open_callbacks(&stream, &file, nullptr, 0, callbacks) != 0) {
    error = "not an Ogg Vorbis stream";
    return false;
  }
  const vorbis_info* info = ov_info(&file, -1);
  pcm.Channels = info->channels;
  pcm.Rate = info->rate;
  const int bigEndian = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
  char block[kReadBlock];
  int link = 0;
  long got = 0;
  // ov_read gives the bytes written, which may be less than a block, 0 at the end and a negative
  // number on damage. It also sets link to the logical stream the samples came from.
  while ((got = ov_read(&file, block, kReadBlock, bigEndian, kBytesPerSample, 1, &link)) > 0) {
    info = ov_info(&file, link);
    if (info->channels != pcm.Channels || info->rate != pcm.Rate) {
      // Takes the same way out as a damaged stream, so ov_clear still runs.
      got = -1;
      break;
    }
    pcm.Bytes.insert(pcm.Bytes.end(), block, block + got);
  }
  ov_clear(&file);
  if (got < 0) error = "damaged or changing stream";
  else if (pcm.Bytes.empty())
    error = "no samples";
  // Relies on error being empty on entry, which DecodeOgg sees to.
  return error.empty();
}

// The samples converted to the output format, in a chunk that owns its buffer and itself as the
// mixer's own loads do: Mix_FreeChunk frees both.
std::shared_ptr<Mix_Chunk> ToChunk(const SPcm& pcm, SOutputFormat output, std::string& error) {
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, AUDIO_S16SYS, static_cast<Uint8>(pcm.Channels), static_cast<int>(pcm.Rate),
                        AUDIO_S16SYS, static_cast<Uint8>(output.Channels), output.Frequency) < 0) {
    error = SDL_GetError();
    return nullptr;
  }
  convert.len = static_cast<int>(pcm.Bytes.size());
  // SDL converts in place, so the buffer has room for len_mult times the input.
  convert.buf = static_cast<Uint8*>(SDL_malloc(pcm.Bytes.size() * static_cast<std::size_t>(convert.len_mult)));
  auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
  if (!convert.buf || !chunk) error = "out of memory";
  else {
    std::memcpy(convert.buf, pcm.Bytes.data(), pcm.Bytes.size());
    if (convert.needed && SDL_ConvertAudio(&convert) != 0) error = SDL_GetError();
  }
  if (!error.empty()) {
    SDL_free(convert.buf);
    SDL_free(chunk);
    return nullptr;
  }
  // The conversion needed room for its widest step; the sound keeps only what it came to.
  const int length = convert.needed ? convert.len_cvt : convert.len;
  auto* fitted = static_cast<Uint8*>(SDL_realloc(convert.buf, static_cast<std::size_t>(length)));
  chunk->allocated = 1;
  // If the shrinking fails, the old buffer is still valid and is kept.
  chunk->abuf = fitted ? fitted : convert.buf;
  chunk->alen = static_cast<Uint32>(length);
  chunk->volume = MIX_MAX_VOLUME;
  return std::shared_ptr<Mix_Chunk>(chunk, Mix_FreeChunk);
}

}  // namespace

// Checks framing only. A page is a 27-byte header, a table of segment lengths and the body they
// add up to: two segments of 255 and 10 make a page of 27 + 2 + 265 = 294 bytes.
bool IsCompleteOgg(const std::string& data) {
  constexpr std::size_t kHeader = 27;
  constexpr std::uint8_t kEndOfStream = 0x04;
  std::size_t at = 0;
  std::uint8_t lastType = 0;
  while (at < data.size()) {
    if (data.size() - at < kHeader || data.compare(at, 4, "OggS") != 0 || data[at + 4] != 0) return false;
    lastType = static_cast<std::uint8_t>(data[at + 5]);
    const std::size_t segments = static_cast<std::uint8_t>(data[at + 26]);
    // Lengths are compared with what is left after at, which stays within the data, so the
    // subtractions cannot wrap.
    if (data.size() - at - kHeader < segments) return false;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += static_cast<std::uint8_t>(data[at + kHeader + i]);
    at += kHeader + segments;
    if (data.size() - at < body) return false;
    at += body;
  }
  // Empty data never enters the loop and is refused here.
  return at > 0 && (lastType & kEndOfStream) != 0;
}

std::shared_ptr<Mix_Chunk> DecodeOgg(const std::string& data, SOutputFormat output, std::string& error) {
  error.clear();
  if (!IsCompleteOgg(data)) {
    error = "not a complete Ogg file";
    return nullptr;
  }
  SPcm pcm;
  if (!ReadPcm(data, pcm, error)) return nullptr;
  return ToChunk(pcm, output, error);
}

}  // namespace kyrsound
