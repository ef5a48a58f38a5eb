// A stand-in for the card maker's driver library: it exports every entry point the binding
// resolves, with C linkage, and reports as many cards as the test asks for. Built a second
// time with STANDIN_LACKS_LAST_ENTRY to leave out the last name of the list.
#include <QtGlobal>

namespace {
qint32 cardCount = 0;
int countQueries = 0;
} // namespace

extern "C" {

Q_DECL_EXPORT qint32 GetNumCards()
{
    ++countQueries;
    return cardCount;
}

// Only for tests: not part of the maker's interface.
Q_DECL_EXPORT void StandInSetNumCards(qint32 count)
{
    cardCount = count;
}

Q_DECL_EXPORT int StandInCountQueries()
{
    return countQueries;
}

#define STANDIN_ENTRY(name)                                                                                            \
    Q_DECL_EXPORT int name()                                                                                           \
    {                                                                                                                  \
        return 0;                                                                                                      \
    }

STANDIN_ENTRY(QueryCardInfo)
STANDIN_ENTRY(QueryBARBase)
STANDIN_ENTRY(WaitForIRQ)
STANDIN_ENTRY(COSWaitForIRQ)
STANDIN_ENTRY(WDGHandleIRQ)
STANDIN_ENTRY(AbortRequest)
STANDIN_ENTRY(CloseCard)
STANDIN_ENTRY(WDGInit)
STANDIN_ENTRY(WDGSetTimeout)
STANDIN_ENTRY(WDGSetResetDuration)
STANDIN_ENTRY(WDGPet)
STANDIN_ENTRY(WDGReadTemp)
STANDIN_ENTRY(WDGReadStatus)
STANDIN_ENTRY(WDGStart)
STANDIN_ENTRY(WDGStop)
STANDIN_ENTRY(EmergencyReboot)
STANDIN_ENTRY(InPortB)
STANDIN_ENTRY(OutPortB)
STANDIN_ENTRY(InPort)
STANDIN_ENTRY(OutPort)
STANDIN_ENTRY(InPortL)
STANDIN_ENTRY(OutPortL)
STANDIN_ENTRY(InPortDWord)
STANDIN_ENTRY(OutPortDWord)
STANDIN_ENTRY(RelInPortB)
STANDIN_ENTRY(RelOutPortB)
STANDIN_ENTRY(RelInPort)
STANDIN_ENTRY(RelOutPort)
STANDIN_ENTRY(RelInPortL)
STANDIN_ENTRY(RelOutPortL)
STANDIN_ENTRY(RelInPortDWord)
#ifndef STANDIN_LACKS_LAST_ENTRY
STANDIN_ENTRY(RelOutPortDWord)
#endif

} // extern "C"
