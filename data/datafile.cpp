#include "data/datafile.h"

#include <cerrno>
#include <utility>
#include <vector>

#include "data/catalogue.h"
#include "data/codepage.h"
#include "data/filesystem.h"

namespace {

// Each clause below is one of the problems that "FILE is damaged: " lists, parted by "; ".

// The stream's failure as a phrase about the file's contents.
std::string streamproblem(const TDosStream& s) {
  switch (s.Status) {
    case stReadError:
      return ansitext(ktr("data", "it ends too soon"));
    case stGetError:
      return fill(ansitext(ktr("data", "it holds an object of type %1 that cannot be read here")),
                  {std::to_string(static_cast<uint16_t>(s.ErrorInfo))});
    default:
      return fill(ansitext(ktr("data", "reading failed (%1)")), {faulttext(s.ErrorInfo)});
  }
}

std::string folderproblem(const std::filesystem::path& file) {
  return fill(ansitext(ktr("data", "%1 is a folder, not a file")), {pathtext(file)});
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
      return told(TFileState::damaged, TStatus::failure(folderproblem(file), EISDIR), true);
    const bool missing = s.missing();
    const bool special = s.ErrorInfo == enotregular || s.ErrorInfo == ELOOP;
    return told(missing ? TFileState::missing : TFileState::damaged, s.status(), false, special);
  }

  PObject obj = s.Get();
  if (isfolder()) {
    s.done();
    return told(TFileState::damaged, TStatus::failure(folderproblem(file), EISDIR), true);
  }
  std::vector<std::string> problems;
  const bool readfailed = s.Status != stOk;
  if (readfailed) problems.push_back(streamproblem(s));

  if (obj && dynamic_cast<TCollection*>(obj.get())) {
    out.reset(static_cast<TCollection*>(obj.release()));
  } else if (obj) {
    const TStreamRec* rec = findtype(*obj);
    problems.push_back(fill(ansitext(ktr("data", "it holds an object of type %1, not a list")),
                            {std::to_string(rec ? rec->ObjType : 0)}));
  } else if (!readfailed) {
    problems.push_back(ansitext(ktr("data", "it holds no list")));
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
      problems.push_back(fill(
          othertype == 1 ? ansitext(ktr("data", "%n item is not of type %1", nullptr, othertype))
                         : ansitext(ktr("data", "%n items are not of type %1", nullptr, othertype)),
          {std::to_string(itemtype)}));
    //: %1 says what is wrong with the first of them, e.g. "has no name".
    if (unfit)
      problems.push_back(
          fill(unfit == 1 ? ansitext(ktr("data", "%n item unfit to keep (%1)", nullptr, unfit))
                          : ansitext(ktr("data", "%n items unfit to keep (%1)", nullptr, unfit)),
               {firstunfit}));
  }
  if (s.cuttexts)
    problems.push_back(s.cuttexts == 1
                           ? ansitext(ktr("data", "%n text has no end", nullptr, s.cuttexts))
                           : ansitext(ktr("data", "%n texts have no end", nullptr, s.cuttexts)));
  // Only after a list: a file that holds none has no "after" to speak of.
  if (out && !readfailed && !s.atend())
    problems.push_back(ansitext(ktr("data", "it has bytes after its list")));
  s.done();

  if (problems.empty()) return told(TFileState::clean, TStatus::success());
  std::string list;
  for (std::size_t i = 0; i < problems.size(); ++i) list += (i ? "; " : "") + problems[i];
  std::string text;
  if (!out) {
    text = fill(ansitext(ktr("data", "%1 is damaged: %2")), {pathtext(file), list});
  } else {
    const int kept = out->Count();
    text =
        fill(kept == 1 ? ansitext(ktr("data", "%1 is damaged: %2 (%n item kept)", nullptr, kept))
                       : ansitext(ktr("data", "%1 is damaged: %2 (%n items kept)", nullptr, kept)),
             {pathtext(file), list});
  }
  return told(TFileState::damaged, TStatus::failure(text));
}

TStatus writeobjectfile(const std::filesystem::path& file, const TObject* obj,
                        const std::filesystem::path& backup, TFileSystem& files) {
  TDosStream s(file, stCreate, files);
  if (!backup.empty()) s.keepoldas(backup);
  s.Put(obj);
  s.done();
  // Failures of the steps above are not looked at one by one; the status is read after done(), so
  // it covers the finishing too.
  return s.status();
}
