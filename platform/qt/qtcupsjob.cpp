/*
 * Hands a finished PDF to the CUPS print system, with libcups looked up at run time so that the
 * program also starts where it is missing. cupssink() yields the one sink of the process, or null
 * when the library or a function it needs is absent or support is not built in. sendjob() then
 * runs create, send and, if need be, withdraw through runbounded, and turns the outcome into a
 * TSent. The calls build on each other: the id from create is what send and withdraw work on.
 */
#include "platform/qt/qtcupsjob.h"

#include <QLibrary>
#include <atomic>
#include <type_traits>

#include "platform/qt/qtprintworker.h"
#include "platform/qt/qtprogress.h"

#ifdef KELVORA_CUPS
#include <cups/cups.h>
#endif

namespace {
#ifdef KELVORA_CUPS
class TCupsSink : public TJobSink {
 public:
  bool load() {
    QLibrary library("cups", 2);  // stays loaded: QLibrary unloads only when asked to
    if (!library.load()) return false;
    // The cast takes its type from the member being filled, so each pointer keeps the signature
    // that cups.h declares.
    auto take = [&](auto& function, const char* name) {
      function =
          reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
    };
    take(createjob, "cupsCreateJob");
    take(startdocument, "cupsStartDocument");
    take(writerequestdata, "cupsWriteRequestData");
    take(finishdocument, "cupsFinishDocument");
    take(canceljob, "cupsCancelJob2");
    take(lasterror, "cupsLastErrorString");
    return createjob && startdocument && writerequestdata && finishdocument && canceljob &&
           lasterror;
  }

  int create(const QByteArray& queue, const QByteArray& title, int copies) override {
    if (copies <= 1)
      return createjob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 0, nullptr);
    // `count` owns the digits the option points to, so it must live until createjob returns; 3
    // copies go as copies=3.
    QByteArray count = QByteArray::number(copies);
    cups_option_t option{const_cast<char*>("copies"), count.data()};
    return createjob(CUPS_HTTP_DEFAULT, queue.constData(), title.constData(), 1, &option);
  }
  bool send(const QByteArray& queue, int id, const QByteArray& title,
            const QByteArray& pdf) override {
    // The order is fixed, and && stops at the first step that fails; the last argument, 1, marks
    // this as the job's only document.
    return startdocument(CUPS_HTTP_DEFAULT, queue.constData(), id, title.constData(),
                         CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE &&
           writerequestdata(CUPS_HTTP_DEFAULT, pdf.constData(),
                            static_cast<size_t>(pdf.size())) == HTTP_STATUS_CONTINUE &&
           finishdocument(CUPS_HTTP_DEFAULT, queue.constData()) == IPP_STATUS_OK;
  }
  void withdraw(const QByteArray& queue, int id) override {
    canceljob(CUPS_HTTP_DEFAULT, queue.constData(), id, 0);
  }
  // libcups keeps the last error per thread: this is the job's thread.
  QString refusal() override { return QString::fromUtf8(lasterror()); }

 private:
  decltype(&cupsCreateJob) createjob = nullptr;
  decltype(&cupsStartDocument) startdocument = nullptr;
  decltype(&cupsWriteRequestData) writerequestdata = nullptr;
  decltype(&cupsFinishDocument) finishdocument = nullptr;
  decltype(&cupsCancelJob2) canceljob = nullptr;
  decltype(&cupsLastErrorString) lasterror = nullptr;
};
#endif
}  // namespace

std::shared_ptr<TJobSink> cupssink() {
#ifdef KELVORA_CUPS
  // Looked up once, at the first call; a failure is remembered too, so a later call gets null
  // without another try.
  static const std::shared_ptr<TJobSink> found = []() -> std::shared_ptr<TJobSink> {
    auto sink = std::make_shared<TCupsSink>();
    if (!sink->load()) return nullptr;
    return sink;
  }();
  return found;
#else
  return nullptr;
#endif
}

TSent sendjob(std::shared_ptr<TJobSink> sink, const QString& printer, const QString& title,
              const QByteArray& pdf, TPrintProgress& progress, QString& refusal,
              int copies) {
  struct TJob {
    QString refusal;  // "" when the job went in whole
  };
  // Shared with the work, which holds copies of all it uses and so needs nothing of this call's
  // stack.
  auto job = std::make_shared<TJob>();
  progress.sending(printer);
  // The queue is the part of the printer's name before a slash: "lab/draft" goes to "lab".
  const bool answered = runbounded(
      [job, sink = std::move(sink), queue = printer.section('/', 0, 0).toUtf8(),
       title = title.toUtf8(), pdf, copies](const std::atomic<bool>& abandoned) {
        // The print system's own words, without the full stop the program's message adds.
        auto refused = [&] {
          QString why = sink->refusal();
          while (why.endsWith('.')) why.chop(1);
          job->refusal = why.isEmpty() ? QString::fromLatin1(unexplainedrefusal) : why;
        };
        if (abandoned) return;
        const int id = sink->create(queue, title, copies);
        if (id == 0) {
          refused();
          return;
        }
        const bool sent = !abandoned && sink->send(queue, id, title, pdf);
        // The refusal is read before withdraw, whose own call to CUPS could replace the last
        // error.
        if (!sent) refused();
        // A job given up on (cancelled, or kept as a PDF instead) is withdrawn.
        if (!sent || abandoned) sink->withdraw(queue, id);
      },
      answerpatience, progress);
  // Cancelling wins over any answer; job->refusal is read only once the work has answered, as
  // until then it may still be written.
  if (progress.cancelled()) return TSent::cancelled;
  if (!answered) return TSent::noanswer;
  if (!job->refusal.isEmpty()) {
    refusal = job->refusal;
    return TSent::refused;
  }
  return TSent::printed;
}
