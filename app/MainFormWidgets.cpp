#include "MainFormWidgets.h"

#include <QHash>

#include <type_traits>

namespace {

template <typename T> T *named(const QWidget &form, const char *name)
{
    T *found = form.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("The main window has no %s named %s", T::staticMetaObject.className(), name);
    return found;
}

} // namespace

#define SETUP_NAMED(member) member(named<std::remove_pointer_t<decltype(member)>>(form, #member))

MainFormWidgets::MainFormWidgets(const QWidget &form)
    : SETUP_NAMED(ClientArea), SETUP_NAMED(BoardImage1), SETUP_NAMED(ComProtPanel), SETUP_NAMED(RTSPanel),
      SETUP_NAMED(EchoPanel), SETUP_NAMED(BiasPanel), SETUP_NAMED(TermPanel), SETUP_NAMED(IRQPanel),
      SETUP_NAMED(BasePanel), SETUP_NAMED(COMBox), SETUP_NAMED(AutoBox), SETUP_NAMED(EchoBox), SETUP_NAMED(BiasBox),
      SETUP_NAMED(TermBox), SETUP_NAMED(IRQBoxA), SETUP_NAMED(IRQBoxB), SETUP_NAMED(AutoJumper), SETUP_NAMED(RTSJumper),
      SETUP_NAMED(EchoJumper), SETUP_NAMED(Auto2Jumper), SETUP_NAMED(RTS2Jumper), SETUP_NAMED(Echo2Jumper),
      SETUP_NAMED(BiasJumper), SETUP_NAMED(Bias2Jumper), SETUP_NAMED(Term2Jumper), SETUP_NAMED(BaseBA),
      SETUP_NAMED(BaseEdit), SETUP_NAMED(BaseFeedbackLabel), SETUP_NAMED(File1), SETUP_NAMED(Help1),
      SETUP_NAMED(PrintSetupSheet1), SETUP_NAMED(SaveSetupSheetasPDF1), SETUP_NAMED(Exit2),
      SETUP_NAMED(Howtousethisprogram1), SETUP_NAMED(TechnicalSupport1)
{
}

#undef SETUP_NAMED

const MainFormWidgets &MainFormWidgets::of(const QWidget &form)
{
    static QHash<const QWidget *, MainFormWidgets> found;
    auto known = found.constFind(&form);
    if (known == found.constEnd()) {
        known = found.insert(&form, MainFormWidgets(form));
        QObject::connect(&form, &QObject::destroyed, [key = &form] { found.remove(key); });
    }
    return *known;
}
