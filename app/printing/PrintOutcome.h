#pragma once

#include <QString>

class QPrinter;

// Whether the print system took the job a printer was just given. Qt's printer tells only its
// own failures: a job the scheduler refuses (a queue that rejects jobs or is gone, a scheduler
// that no longer answers) ends like one that was taken. Its print engine hands the job to the
// scheduler through the CUPS client library in this process, which keeps the scheduler's answer
// to the last request of this thread; that answer is read here.
namespace PrintOutcome {

// Right after a document was printed on `printer`: empty when the job was taken (printed,
// queued or held by a stopped queue), else why not: a sentence, the scheduler's own where it
// gave one.
QString failure(const QPrinter &printer);

} // namespace PrintOutcome
