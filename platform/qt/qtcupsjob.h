#pragma once
// A printout as one CUPS job: the PDF of its pages handed to the print system, which says
// whether it took it (Qt's own print engine does not). The requests go through a job sink,
// libcups itself in the program; the job is sent off the window's thread, within
// answerpatience, and a job given up on (Cancel, or no answer in time) is withdrawn.

#include <QByteArray>
#include <QString>
#include <memory>

class TPrintProgress;

// The print system's side of a job. Called from the job's own thread only, one job at a
// time per sink object.
class TJobSink {
 public:
  virtual ~TJobSink() = default;
  // A new job named `title` on `queue`, of `copies` copies: its id, or 0 when refused.
  virtual int create(const QByteArray& queue, const QByteArray& title, int copies) = 0;
  // Sends the job's one document, a PDF. False when refused.
  virtual bool send(const QByteArray& queue, int id, const QByteArray& title,
                    const QByteArray& pdf) = 0;
  // Withdraws the job.
  virtual void withdraw(const QByteArray& queue, int id) = 0;
  // Why the last request of this thread was refused, in the print system's words ("" for
  // no words).
  virtual QString refusal() = 0;
};

// libcups, loaded with the first printout rather than at every start (with the libraries it
// brings); null where the system has none, and printouts then go through Qt.
std::shared_ptr<TJobSink> cupssink();

enum class TSent { printed, refused, cancelled, noanswer };

// The refusal of a print system that said nothing of why: the program's message for it is a
// sentence of its own, in the teacher's language.
inline constexpr const char* unexplainedrefusal = "the print system refused the job";

// Sends `pdf` as the job `title` to the printer `printer` (a CUPS destination, perhaps with
// an instance after "/") through `sink`. `refusal` says why when it was refused, without a
// full stop, or unexplainedrefusal when the print system gave none. The print system makes
// `copies` copies of it.
TSent sendjob(std::shared_ptr<TJobSink> sink, const QString& printer, const QString& title,
              const QByteArray& pdf, TPrintProgress& progress, QString& refusal, int copies = 1);
