// The help window's RTF reader on any bytes: it must end, and cleanly. Every input is also
// taken as a setting's text: escaped and read back, it must come out as it went in.
#include "RtfReader.h"

#include <QGuiApplication>
#include <QTextDocument>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// QTextDocument gives these characters a meaning of their own (block and frame marks, inline
// objects) or changes them in its plain text; a setting holding them is no test of the escape.
bool documentSpecial(char16_t unit)
{
    return unit == 0x00A0 || unit == 0x2028 || unit == 0x2029 || unit == 0xFDD0 || unit == 0xFDD1 || unit == 0xFFFC;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // Fonts need the GUI application; libFuzzer's own flags are not for it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int appArgc = 1;
    static char *appArgv[] = {(*argv)[0], nullptr};
    Q_UNUSED(argc)
    static QGuiApplication application(appArgc, appArgv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    {
        QTextDocument document;
        Rtf::read(bytes, &document);
        // The help window lays the document out: fonts and sizes from the input reach the layout.
        (void)document.size();
    }

    QString setting;
    QString expected;
    for (const QChar c : QString::fromUtf8(bytes)) {
        if (documentSpecial(c.unicode()))
            continue;
        setting += c;
        // The reader drops control characters other than the tab from the text.
        if (c.unicode() >= 0x20 || c == u'\t')
            expected += c;
    }
    QTextDocument document;
    Rtf::read("{\\rtf1\\ansi\\deff0 " + Rtf::escape(setting) + '}', &document);
    if (document.toPlainText() != expected) {
        std::fprintf(stderr, "Escaped setting \"%s\" read back as \"%s\"\n", setting.toUtf8().constData(),
                     document.toPlainText().toUtf8().constData());
        std::abort();
    }
    return 0;
}
