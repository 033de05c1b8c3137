#include "data/datafile.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "data/codepage.h"
#include "data/filesystem.h"

namespace {

std::string plural(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The stream's failure as a phrase about the file's contents.
std::string streamproblem(const TDosStream& s) {
  switch (s.Status) {
    case stReadError:
      return "it ends too soon";
    case stGetError:
      return "it holds an object of type " + std::to_string(static_cast<uint16_t>(s.ErrorInfo)) +
             " that cannot be read here";
    default:
      return "reading failed (" + faulttext(s.ErrorInfo) + ")";
  }
}

}  // namespace

TLoadReport readcollectionfile(const std::filesystem::path& file, uint16_t itemtype,
                               PCollection& out, const TItemCheck& check, TFileSystem& files) {
  out.reset();
  TDosStream s(file, stOpen, files);
  std::optional<TFileStamp> stamp = s.stamp();
  if (s.Status != stOk) {
    TFileStamp there;
    if (files.stat(file, there) == 0) stamp = there;
  }
  // Every report carries the version read, for the save that follows.
  auto told = [&](TFileState state, TStatus status, bool folder = false, bool special = false) {
    return TLoadReport{state, std::move(status), folder, special, stamp};
  };
  // Some systems refuse to open a folder, others to read one.
  auto isfolder = [&] { return s.Status != stOk && s.ErrorInfo == EISDIR; };
  if (s.Status != stOk) {
    if (isfolder())
      return told(TFileState::damaged,
                  TStatus::failure(pathtext(file) + " is a folder, not a file", EISDIR), true);
    const bool missing = s.missing();
    const bool special = s.ErrorInfo == enotregular || s.ErrorInfo == ELOOP;
    return told(missing ? TFileState::missing : TFileState::damaged, s.status(), false, special);
  }

  PObject obj = s.Get();
  if (isfolder()) {
    s.done();
    return told(TFileState::damaged,
                TStatus::failure(pathtext(file) + " is a folder, not a file", EISDIR), true);
  }
  std::vector<std::string> problems;
  const bool readfailed = s.Status != stOk;
  if (readfailed) problems.push_back(streamproblem(s));

  if (obj && dynamic_cast<TCollection*>(obj.get())) {
    out.reset(static_cast<TCollection*>(obj.release()));
  } else if (obj) {
    const TStreamRec* rec = findtype(*obj);
    problems.push_back("it holds an object of type " + std::to_string(rec ? rec->ObjType : 0) +
                       ", not a list");
  } else if (!readfailed) {
    problems.push_back("it holds no list");
  }

  if (out) {
    if (!out->damage.empty()) problems.push_back(out->damage);
    int othertype = 0, unfit = 0;
    std::string firstunfit;
    // The kept items move down in place; the type they must have is looked up once.
    const TStreamRec* wanted = findtype(itemtype);
    auto kept = out->items.begin();
    for (auto& item : out->items) {
      const TObject& object = *item;  // read apart, so typeid's operand has no side effect
      if (!wanted || typeid(object) != *wanted->VmtLink) {
        ++othertype;
        continue;
      }
      if (check) {
        std::string why = check(*item);
        if (!why.empty()) {
          if (unfit++ == 0) firstunfit = why;
          continue;
        }
      }
      *kept++ = std::move(item);
    }
    out->items.erase(kept, out->items.end());
    if (othertype)
      problems.push_back(plural(othertype, "item is", "items are") + " not of type " +
                         std::to_string(itemtype));
    if (unfit)
      problems.push_back(plural(unfit, "item", "items") + " unfit to keep (" + firstunfit + ")");
  }
  if (s.cuttexts) problems.push_back(plural(s.cuttexts, "text has", "texts have") + " no end");
  // Only after a list: a file that holds none has no "after" to speak of.
  if (out && !readfailed && !s.atend()) problems.push_back("it has bytes after its list");
  s.done();

  if (problems.empty()) return told(TFileState::clean, TStatus::success());
  std::string text = pathtext(file) + " is damaged: ";
  for (std::size_t i = 0; i < problems.size(); ++i) text += (i ? "; " : "") + problems[i];
  if (out) text += " (" + plural(out->Count(), "item", "items") + " kept)";
  return told(TFileState::damaged, TStatus::failure(text));
}

TStatus writeobjectfile(const std::filesystem::path& file, const TObject* obj,
                        const std::filesystem::path& backup, TFileSystem& files) {
  TDosStream s(file, stCreate, files);
  if (!backup.empty()) s.keepoldas(backup);
  s.Put(obj);
  s.done();
  return s.status();
}
