#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>

// The binding to the card maker's driver library. The library is loaded at run time so that
// the program still starts, and says so, on a computer where the driver is not installed.
class DriverLibrary
{
public:
    static constexpr std::size_t EntryPointCount = 33;

    // Every name the binding resolves, in this order. GetNumCards is the only one ever called.
    static constexpr std::array<const char *, EntryPointCount> EntryPointNames = {
        "GetNumCards",
        "QueryCardInfo",
        "QueryBARBase",
        "WaitForIRQ",
        "COSWaitForIRQ",
        "WDGHandleIRQ",
        "AbortRequest",
        "CloseCard",
        "WDGInit",
        "WDGSetTimeout",
        "WDGSetResetDuration",
        "WDGPet",
        "WDGReadTemp",
        "WDGReadStatus",
        "WDGStart",
        "WDGStop",
        "EmergencyReboot",
        "InPortB",
        "OutPortB",
        "InPort",
        "OutPort",
        "InPortL",
        "OutPortL",
        "InPortDWord",
        "OutPortDWord",
        "RelInPortB",
        "RelOutPortB",
        "RelInPort",
        "RelOutPort",
        "RelInPortL",
        "RelOutPortL",
        "RelInPortDWord",
        "RelOutPortDWord",
    };

    // The library's file name on this platform.
    static QString FileName();

    // A binding that looks for the library in `programDirectory` first, then in the places this
    // platform trusts (DriverLoading.h).
    explicit DriverLibrary(QString programDirectory);
    Q_DISABLE_COPY_MOVE(DriverLibrary)

    // The process's own binding, looking first beside the program's executable.
    static DriverLibrary &Process();

    // Binds the library unless it is bound already. A failed attempt leaves the binding
    // unavailable, and the next call tries again from scratch. The library is never released.
    void LoadDriverLibrary();

    // True once every entry point was found.
    bool DriverAvailable() const { return m_available; }

    // The number of the maker's cards installed; 0 or less means none. Asks nothing (and
    // answers 0) while the binding is unavailable.
    qint32 GetNumCards() const;

    // The resolved address of EntryPointNames[index], or null.
    QFunctionPointer EntryPoint(std::size_t index) const { return m_entryPoints.at(index); }

private:
    QString m_programDirectory;
    std::array<QFunctionPointer, EntryPointCount> m_entryPoints{};
    bool m_available = false;
};
