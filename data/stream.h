#pragma once
// The object stream every data file is made of: little-endian numbers, fixed-size text
// fields, and objects as a 16-bit type id followed by the fields their type stores.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "data/filestamp.h"
#include "data/status.h"

// Declared only, so that a change to the file system's interface does not rebuild every
// user of the stream; a file that calls the file system includes data/filesystem.h itself.
class TFileSystem;

inline constexpr int16_t stOk = 0;
inline constexpr int16_t stError = -1;
inline constexpr int16_t stInitError = -2;
inline constexpr int16_t stReadError = -3;
inline constexpr int16_t stWriteError = -4;
inline constexpr int16_t stGetError = -5;
inline constexpr int16_t stPutError = -6;

inline constexpr uint16_t stCreate = 0x3C00;
inline constexpr uint16_t stOpenRead = 0x3D00;
inline constexpr uint16_t stOpenWrite = 0x3D01;
inline constexpr uint16_t stOpen = 0x3D02;

class TObject {
 public:
  virtual ~TObject() = default;
};
using PObject = std::unique_ptr<TObject>;

class TStream;

// One registered object type. Load creates an object and reads its fields; Store writes them.
struct TStreamRec {
  uint16_t ObjType;
  const std::type_info* VmtLink;
  PObject (*Load)(TStream&);
  void (*Store)(const TObject&, TStream&);
};

// Adds a type. A type id of 0 or one already registered is a programming error: the
// program stops with a message naming the id (run-time error 212, the exit status).
void RegisterType(const TStreamRec& rec);
bool isregistered(uint16_t objtype);
// The record of a type id, or of an object's own type; null when not registered.
const TStreamRec* findtype(uint16_t objtype);
const TStreamRec* findtype(const TObject& obj);
// Registers `rec` unless that very record is registered already (tests, which may set up
// their types more than once per process). Another record with the same id still stops
// the program as RegisterType does.
void registeronce(const TStreamRec& rec);

// Objects inside objects deeper than this are refused as damage (stGetError), so a
// hostile file cannot exhaust the stack. The program's files nest two deep.
inline constexpr int maxobjectdepth = 16;

class TStream {
 public:
  virtual ~TStream() = default;

  int16_t Status = stOk;
  int16_t ErrorInfo = 0;

  // Errors are sticky: once Status is not stOk every read delivers zeros and every write
  // does nothing. A short read fills its whole destination with zeros.
  void read(void* dst, std::size_t n);
  void write(const void* src, std::size_t n);

  int16_t readinteger();
  uint16_t readword();
  bool readboolean();  // any non-zero byte is true
  // Reads all `fieldsize` bytes of a text field; the text ends at the first zero byte.
  // A field with no zero byte gives its first fieldsize-1 bytes and counts in `cuttexts`.
  std::string readtext(std::size_t fieldsize);
  // The length of the text in a field already read whole (as readtext takes it, counting a
  // field with no zero byte in `cuttexts`), for a record read in one piece.
  std::size_t textlength(const char* field, std::size_t fieldsize);

  void writeinteger(int16_t v);
  void writeword(uint16_t v);
  void writeboolean(bool v);
  // Writes the text and then zeros up to `fieldsize` bytes.
  // REQUIRES: text.size() < fieldsize (the caller checks where text enters).
  void writetext(const std::string& text, std::size_t fieldsize);

  // Reads one object record: nil for type id 0, an unregistered id (stGetError) or any
  // earlier error.
  PObject Get();
  // Writes one object record; nil writes type id 0; an unregistered type sets stPutError.
  void Put(const TObject* obj);

  // Records the first error only; later ones leave Status and ErrorInfo as they are.
  void error(int16_t status, int16_t info);

  // True when no bytes are left to read (a reader checks this after its one object, to
  // notice bytes after it). Peeking does not disturb a later read.
  virtual bool atend() { return true; }

  int cuttexts = 0;  // text fields read without a terminating zero

 protected:
  // Bytes actually moved; fewer than asked means end of file or a failed device. A stream
  // may accept written bytes before they reach their device, as long as settle() then
  // moves them on and records any failure as if it had happened at that write.
  virtual std::size_t readraw(void* dst, std::size_t n) = 0;
  virtual std::size_t writeraw(const void* src, std::size_t n) = 0;
  // Moves on any written bytes held back. Called after every Put and every write made
  // outside one, and before any other error is recorded, so Status never shows a later
  // failure ahead of an earlier one nor lags behind a call that has returned.
  virtual void settle() {}

  // Bytes a stream holds ready for reading: read() takes them from here without a call to
  // readraw, which is then met only when they run short. A stream that sets them counts the
  // bytes taken from here as moved.
  const uint8_t* ready = nullptr;
  const uint8_t* readyend = nullptr;

 private:
  int depth = 0;    // objects being read inside one another
  int putting = 0;  // objects being written inside one another
};

// A stream over bytes in memory: reading from given bytes, writing to `bytes`.
class TMemoryStream : public TStream {
 public:
  TMemoryStream() = default;
  explicit TMemoryStream(std::vector<uint8_t> data);
  bool atend() override { return position >= bytes.size(); }
  std::vector<uint8_t> bytes;
  std::size_t position = 0;

 protected:
  std::size_t readraw(void* dst, std::size_t n) override;
  std::size_t writeraw(const void* src, std::size_t n) override;
};

// A stream on a file. stOpen (and stOpenRead) open an existing file for reading only, so a
// read-only file loads. Reads and writes go to the file in large blocks; what reaches the
// file, and every status, is as if each field had been moved on its own. stCreate saves
// through a TAtomicSave (data/atomicsave.h): done() puts the new file in place, so a failed
// save leaves the old file whole.
//
// stCreate refuses (stInitError, EACCES) to replace a target whose attributes make it
// read-only. stOpenWrite is not supported and fails with stInitError.
class TDosStream : public TStream {
 public:
  TDosStream(const std::filesystem::path& name, uint16_t mode, TFileSystem& files);
  ~TDosStream() override;  // an unfinished stCreate removes its temporary file
  TDosStream(const TDosStream&) = delete;
  TDosStream& operator=(const TDosStream&) = delete;

  // Closes the file; for stCreate puts the new file in place. False when anything failed
  // (Status says what, errortext() says it in words); the target is then unchanged.
  bool done();
  // What failed, in words, naming the file ("" while nothing failed).
  std::string errortext() const;
  // Success while nothing failed; else errortext() with the error code behind it (0 for a
  // fault of the file's contents or a full disk).
  TStatus status() const;
  // True when stOpen found no file at all (as opposed to one it could not read).
  bool missing() const;
  // For stCreate: before the new file replaces the target, keep the target's present
  // contents as `backup` (when there is a target). If that cannot be done, done() fails
  // and the target is unchanged.
  void keepoldas(const std::filesystem::path& backup);
  // For stCreate: as TAtomicSave::expect.
  void expect(const TFileStamp& stamp);
  // stOpen: the stamp of the file opened; stCreate, after a done() that succeeded: of the
  // file put in place. Empty when there is none or it could not be taken.
  std::optional<TFileStamp> stamp() const;
  bool atend() override;

 protected:
  std::size_t readraw(void* dst, std::size_t n) override;
  std::size_t writeraw(const void* src, std::size_t n) override;
  void settle() override;

 private:
  bool refill();  // the next block of the file as the ready bytes; false at its end
  struct Impl;
  std::unique_ptr<Impl> impl;
};
