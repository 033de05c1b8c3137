/*
 * Moves objects and plain fields between memory and a byte stream. Get reads a type id, looks it
 * up in the process-wide registry and lets that record's Load read the fields; Put does the
 * reverse through Store. Both rest on read and write, which keep the sticky status and pass bytes
 * to the readraw and writeraw of a memory or file stream. A type must be registered before an
 * object of it is read or written. A file being created takes its target's place in done(), so a
 * writer has to call it and check the result.
 */
#include "data/stream.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "data/atomicsave.h"
#include "data/catalogue.h"
#include "data/codepage.h"

namespace fs = std::filesystem;

namespace {

// A static inside a function is built at the first call, so types can be registered during static
// initialisation in any order. findtype returns pointers into this vector: a later registration
// may move the records, so don't keep such a pointer across one.
std::vector<TStreamRec>& registry() {
  static std::vector<TStreamRec> records;
  return records;
}

[[noreturn]] void registrationfault(uint16_t id, const char* why) {
  std::fprintf(stderr, "kelvora: cannot register stream type %u: %s (run-time error 212)\n",
               static_cast<unsigned>(id), why);
  // _Exit runs no destructors or exit handlers, so the message is pushed out by hand first.
  std::fflush(stderr);
  std::_Exit(212);
}

bool samerecord(const TStreamRec& a, const TStreamRec& b) {
  return a.ObjType == b.ObjType && a.VmtLink == b.VmtLink && a.Load == b.Load && a.Store == b.Store;
}

}  // namespace

void RegisterType(const TStreamRec& rec) {
  if (rec.ObjType == 0) registrationfault(rec.ObjType, "the type id 0 stands for no object");
  if (!rec.VmtLink || !rec.Load || !rec.Store)
    registrationfault(rec.ObjType, "the record lacks its type, load or store");
  // Keeps ids unique, so the first match findtype meets is the sole one.
  if (findtype(rec.ObjType)) registrationfault(rec.ObjType, "that type id is registered already");
  registry().push_back(rec);
}

bool isregistered(uint16_t objtype) {
  return findtype(objtype) != nullptr;
}

const TStreamRec* findtype(uint16_t objtype) {
  for (const auto& rec : registry())
    if (rec.ObjType == objtype) return &rec;
  return nullptr;
}

const TStreamRec* findtype(const TObject& obj) {
  // TObject is polymorphic, so typeid gives the object's actual class, not TObject.
  const std::type_info& type = typeid(obj);
  // Comparing names is slow; the record usually holds this very type_info.
  for (const auto& rec : registry())
    if (rec.VmtLink == &type) return &rec;
  // One type may have type_info objects at several addresses, for instance across shared
  // libraries, so equality decides before the type counts as unregistered.
  for (const auto& rec : registry())
    if (*rec.VmtLink == type) return &rec;
  return nullptr;
}

void registeronce(const TStreamRec& rec) {
  const TStreamRec* known = findtype(rec.ObjType);
  if (known && samerecord(*known, rec)) return;
  RegisterType(rec);
}

void TStream::error(int16_t status, int16_t info) {
  if (Status != stOk) return;
  settle();  // bytes written before this failure may fail first
  // settle() may have called error() itself; what it recorded is the earlier failure and stands.
  if (Status != stOk) return;
  Status = status;
  ErrorInfo = info;
}

void TStream::read(void* dst, std::size_t n) {
  // From here n is at least 1, so a stream that sets no ready bytes (both pointers null,
  // difference 0) cannot take the short way below.
  if (n == 0) return;
  // Each field of a record is read on its own: most come straight from the bytes held ready.
  if (n <= static_cast<std::size_t>(readyend - ready) && Status == stOk) {
    std::memcpy(dst, ready, n);
    ready += n;
    return;
  }
  if (Status != stOk) {
    std::memset(dst, 0, n);
    return;
  }
  std::size_t got = readraw(dst, n);
  // A readraw that knows the cause has already recorded it; a short count with Status still stOk
  // means the data ended.
  if (got < n && Status == stOk) error(stReadError, 0);
  // Wipes a partly filled destination too, so half a number is not taken for a value.
  if (Status != stOk) std::memset(dst, 0, n);
}

void TStream::write(const void* src, std::size_t n) {
  if (n == 0 || Status != stOk) return;
  std::size_t put = writeraw(src, n);
  if (put < n) error(stWriteError, 0);
  // Inside a Put the bytes may stay held back, so that an object's many small fields reach the
  // device together; the outermost Put settles them.
  if (putting == 0) settle();
}

int16_t TStream::readinteger() {
  return static_cast<int16_t>(readword());
}

uint16_t TStream::readword() {
  uint8_t b[2];
  read(b, 2);
  // The low byte comes first whatever the machine's own order: 0x34 0x12 reads as 0x1234.
  return static_cast<uint16_t>(b[0] | (b[1] << 8));
}

bool TStream::readboolean() {
  uint8_t b;
  read(&b, 1);
  return b != 0;
}

std::string TStream::readtext(std::size_t fieldsize) {
  if (fieldsize == 0) return {};
  // The stored fields (21 and 111 bytes) fit on the stack: a list of 16380 ions is read
  // without an allocation per field.
  char small[128];
  std::vector<char> large;
  char* field = small;
  if (fieldsize > sizeof small) {
    large.resize(fieldsize);
    field = large.data();
  }
  read(field, fieldsize);
  // read() has either filled the field or zeroed it, so after an error the text is empty.
  return std::string(field, textlength(field, fieldsize));
}

std::size_t TStream::textlength(const char* field, std::size_t fieldsize) {
  if (fieldsize == 0) return 0;
  const void* zero = std::memchr(field, '\0', fieldsize);
  if (zero) return static_cast<std::size_t>(static_cast<const char*>(zero) - field);
  // The last byte is dropped because a sound field keeps it for the terminator: a 21-byte field
  // gives at most 20 characters.
  ++cuttexts;
  return fieldsize - 1;
}

void TStream::writeinteger(int16_t v) {
  writeword(static_cast<uint16_t>(v));
}

void TStream::writeword(uint16_t v) {
  const uint8_t b[2] = {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)};
  write(b, 2);
}

void TStream::writeboolean(bool v) {
  const uint8_t b = v ? 1 : 0;
  write(&b, 1);
}

void TStream::writetext(const std::string& text, std::size_t fieldsize) {
  if (fieldsize == 0) return;
  // Zeroed at the start, as is the larger buffer, so the bytes after the text go out as zeros and
  // not as leftovers from memory.
  char small[128] = {};
  std::vector<char> large;
  char* field = small;
  if (fieldsize > sizeof small) {
    large.assign(fieldsize, '\0');
    field = large.data();
  }
  // Never more than the field holds, with room for its terminator.
  std::memcpy(field, text.data(), std::min(text.size(), fieldsize - 1));
  write(field, fieldsize);
}

PObject TStream::Get() {
  const uint16_t id = readword();
  // After an earlier error readword gives 0, so that case also returns null here.
  if (id == 0) return nullptr;
  const TStreamRec* rec = findtype(id);
  // depth counts the loads under way, so with 16 of them open a seventeenth is refused before its
  // Load runs.
  if (!rec || depth >= maxobjectdepth) {
    error(stGetError, static_cast<int16_t>(id));
    return nullptr;
  }
  // The destructor takes the count back on each way out, an exception from Load included.
  struct Nesting {
    int& depth;
    explicit Nesting(int& d) : depth(d) { ++depth; }
    ~Nesting() { --depth; }
  } nesting(depth);
  return rec->Load(*this);
}

void TStream::Put(const TObject* obj) {
  {
    // The enclosing block ends this count before the test below; otherwise putting would still be
    // 1 there and the outermost Put would not settle.
    struct Nesting {
      int& putting;
      explicit Nesting(int& p) : putting(p) { ++putting; }
      ~Nesting() { --putting; }
    } nesting(putting);
    if (!obj) {
      writeword(0);
    } else if (const TStreamRec* rec = findtype(*obj)) {
      writeword(rec->ObjType);
      // Store may call Put for the objects it contains; those calls find putting above 0 and leave
      // the settling to the outermost one.
      rec->Store(*obj, *this);
    } else {
      // An unregistered type has no id to report, so the info is 15 bits of its hash, which keeps
      // it from being negative.
      error(stPutError, static_cast<int16_t>(typeid(*obj).hash_code() & 0x7FFF));
    }
  }
  if (putting == 0) settle();
}

TMemoryStream::TMemoryStream(std::vector<uint8_t> data) : bytes(std::move(data)) {}

std::size_t TMemoryStream::readraw(void* dst, std::size_t n) {
  // position is public and may lie past the end; the test keeps the unsigned subtraction from
  // wrapping.
  std::size_t left = position < bytes.size() ? bytes.size() - position : 0;
  std::size_t got = std::min(n, left);
  if (got) std::memcpy(dst, bytes.data() + position, got);
  position += got;
  return got;
}

std::size_t TMemoryStream::writeraw(const void* src, std::size_t n) {
  // Writing inside the existing bytes replaces them and grows the vector just by what sticks out:
  // 2 bytes at position 3 of 4 make 5.
  if (position + n > bytes.size()) bytes.resize(position + n);
  std::memcpy(bytes.data() + position, src, n);
  position += n;
  return n;
}

// The open modes set `file` and stCreate sets `save`, the other staying null. Most methods test
// these pointers and not the mode, so a call that does not fit the mode does nothing or moves no
// bytes.
struct TDosStream::Impl {
  Impl(const fs::path& name, uint16_t mode) : name(name), mode(mode) {}
  fs::path name;  // as given, for messages
  uint16_t mode;
  std::unique_ptr<TFile> file;        // stOpen
  std::unique_ptr<TAtomicSave> save;  // stCreate
  std::optional<TFileStamp> opened;   // stOpen
  bool missing = false;
  // Set by done(), whose later calls then return the stored `result`.
  bool finished = false;
  bool result = false;
  std::string message;
  uintmax_t position = 0;  // stCreate: bytes moved to the file

  // Bytes read ahead into inbuf, which the stream's ready bytes point into: those not yet
  // delivered. `filled` counts every byte read from the file. A failure met while reading
  // ahead waits in readerr until a read needs the bytes that could not be had.
  std::vector<uint8_t> inbuf;
  uintmax_t filled = 0;
  int readerr = 0;
  std::vector<uint8_t> outbuf;  // written but not yet passed to the file

  std::string quoted() const { return pathtext(name); }  // as the program's text

  // Reads the next block ahead into inbuf: how many bytes it gave.
  std::size_t fill() {
    // After a failed read the file is not asked again, so the first error number is kept.
    if (readerr) return 0;
    if (inbuf.empty()) inbuf.resize(blocksize);
    const std::size_t got = file->read(inbuf.data(), inbuf.size(), readerr);
    filled += got;
    return got;
  }

  static constexpr std::size_t blocksize = std::size_t{1} << 16;
};

TDosStream::TDosStream(const fs::path& name, uint16_t mode, TFileSystem& files)
    : impl(std::make_unique<Impl>(name, mode)) {
  int err = 0;
  if (mode == stOpen || mode == stOpenRead) {
    impl->file = files.openread(name, err);
    if (!impl->file) {
      impl->missing = err == ENOENT;
      impl->message =
          impl->missing
              ? fill(ansitext(ktr("data", "%1: no such file")), {impl->quoted()})
              : fill(ansitext(ktr("data", "cannot open %1: %2")), {impl->quoted(), faulttext(err)});
      error(stInitError, static_cast<int16_t>(err));
      return;
    }
    // A stamp that cannot be taken does not fail the opening; `opened` just stays empty.
    TFileStamp st;
    if (impl->file->stamp(st) == 0) impl->opened = st;
    return;
  }
  if (mode != stCreate) {
    impl->message = fill(ansitext(ktr("data", "cannot open %1: that open mode is not supported")),
                         {impl->quoted()});
    error(stInitError, EINVAL);
    return;
  }
  impl->save = std::make_unique<TAtomicSave>(name, files);
  // The save can fail as soon as it is set up, so its status is taken over here, before anything
  // is written.
  if (!impl->save->status()) {
    impl->message = impl->save->status().message();
    error(stInitError, static_cast<int16_t>(impl->save->status().code()));
  }
}

TDosStream::~TDosStream() {
  if (impl->finished) return;
  if (impl->file) impl->file->close(false);
  // An unfinished save's temporary file goes with its TAtomicSave.
}

void TDosStream::keepoldas(const fs::path& backup) {
  if (impl->save) impl->save->keepoldas(backup);
}

void TDosStream::expect(const TFileStamp& stamp) {
  if (impl->save) impl->save->expect(stamp);
}

std::optional<TFileStamp> TDosStream::stamp() const {
  // Before a successful done() the new file is not in place, so there is no stamp to give.
  if (impl->save) return impl->result ? impl->save->written() : std::nullopt;
  return impl->opened;
}

bool TDosStream::missing() const {
  return impl->missing;
}

// REQUIRES: ready == readyend. The block overwrites inbuf, so bytes still waiting there would be
// lost.
bool TDosStream::refill() {
  const std::size_t got = impl->fill();
  ready = impl->inbuf.data();
  readyend = ready + got;
  return got > 0;
}

std::size_t TDosStream::readraw(void* dst, std::size_t n) {
  if (!impl->file) return 0;
  auto* out = static_cast<uint8_t*>(dst);
  std::size_t got = 0;
  while (got < n) {
    // What is held goes first, then new blocks: with 3 bytes ready, a read of 10 takes those 3,
    // refills and takes 7 more.
    if (ready == readyend && !refill()) break;
    const std::size_t take = std::min(n - got, static_cast<std::size_t>(readyend - ready));
    std::memcpy(out + got, ready, take);
    ready += take;
    got += take;
  }
  // A failure met while reading ahead surfaces here, once the bytes have run short. Recording it
  // before returning keeps read() from calling it a plain early end.
  if (got < n && impl->readerr) {
    const int err = impl->readerr;
    impl->message =
        fill(ansitext(ktr("data", "cannot read %1: %2")), {impl->quoted(), faulttext(err)});
    error(stError, static_cast<int16_t>(err));
  }
  return got;
}

// Reports all n bytes as moved although they are merely held; settle() records the failure if they
// cannot be written later.
std::size_t TDosStream::writeraw(const void* src, std::size_t n) {
  if (!impl->save || !impl->save->status()) return 0;
  const auto* in = static_cast<const uint8_t*>(src);
  impl->outbuf.insert(impl->outbuf.end(), in, in + n);
  // Within a long Put this is what empties the buffer, so it stays below one block plus the latest
  // write.
  if (impl->outbuf.size() >= Impl::blocksize) settle();
  return n;
}

void TDosStream::settle() {
  if (impl->outbuf.empty() || !impl->save) return;
  int err = 0;
  // Kept for the comparison at the end, since outbuf is empty by then.
  const std::size_t held = impl->outbuf.size();
  const std::size_t put = impl->save->write(impl->outbuf.data(), held, err);
  impl->position += put;
  // Emptied first: recording the failure settles again.
  impl->outbuf.clear();
  // A full disk is left to the short count below, which gives stWriteError and its own sentence.
  // After any other fault recorded here, that second error() changes nothing.
  if (err && err != ENOSPC) {
    impl->message = impl->save->status().message();
    error(stError, static_cast<int16_t>(err));
  }
  if (put < held) error(stWriteError, 0);
}

bool TDosStream::atend() {
  if (!impl->file || Status != stOk) return true;
  // A refill happens just when nothing is ready, and its bytes stay ready for the next read.
  return ready == readyend && !refill();
}

bool TDosStream::done() {
  if (impl->finished) return impl->result;
  // Set before the work, so a second call neither commits nor closes again.
  impl->finished = true;
  if (impl->mode != stCreate) {
    if (impl->file) impl->file->close(false);
    impl->file.reset();
    return impl->result = Status == stOk;
  }
  if (!impl->save || !impl->save->status()) {
    if (impl->save) impl->save->abandon();
    return impl->result = false;
  }
  settle();  // every held byte reaches the file before it is synced
  // Catches failures from any earlier step, such as an unregistered type in a Put: the incomplete
  // file is dropped and the target stays as it was.
  if (Status != stOk) {
    impl->save->abandon();
    return impl->result = false;
  }
  if (TStatus saved = impl->save->commit(); !saved) {
    impl->message = saved.message();
    error(stError, static_cast<int16_t>(saved.code()));
    return impl->result = false;
  }
  return impl->result = true;
}

TStatus TDosStream::status() const {
  if (Status == stOk && impl->message.empty()) return TStatus::success();
  // ErrorInfo is a system error code under stError and stInitError; under stGetError it is a type
  // id, which must not pass for one, so the code is 0.
  return TStatus::failure(
      errortext(), Status == stOk || Status == stError || Status == stInitError ? ErrorInfo : 0);
}

std::string TDosStream::errortext() const {
  // A message stored where the fault arose names its cause, so it goes before the general
  // sentences below.
  if (!impl->message.empty()) return impl->message;
  switch (Status) {
    case stOk:
      return {};
    case stReadError: {
      // Bytes delivered: those read from the file but the ones still held ready.
      const uintmax_t delivered = impl->mode == stCreate
                                      ? impl->position
                                      : impl->filled - static_cast<uintmax_t>(readyend - ready);
      // No stream the program reads holds a record past what an int counts.
      const int n = static_cast<int>(std::min<uintmax_t>(delivered, INT_MAX));
      // A short read uses up what was ready, so a file of 100 bytes reports 100 even though the
      // failed read itself delivered zeros.
      return fill(ansitext(ktr("data", "%1 ends too soon, after %n bytes", nullptr, n)),
                  {impl->quoted()});
    }
    case stWriteError:
      return fill(ansitext(ktr("data", "cannot save %1: the disk is full")), {impl->quoted()});
    case stGetError:
      // The cast undoes the signed storage: type id 40000 is held as -25536 and shown as 40000
      // again.
      return fill(ansitext(ktr("data", "%1 holds an object of type %2 that cannot be read here")),
                  {impl->quoted(), std::to_string(static_cast<uint16_t>(ErrorInfo))});
    case stPutError:
      return fill(
          ansitext(ktr("data", "cannot save %1: it holds an object of an unregistered type")),
          {impl->quoted()});
    default:
      return fill(ansitext(ktr("data", "cannot use %1: %2")),
                  {impl->quoted(), faulttext(ErrorInfo)});
  }
}
