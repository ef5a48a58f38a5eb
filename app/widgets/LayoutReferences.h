#pragma once

class QWidget;

// A stored layout names the components a property refers to (a highlight's RadioPanel, a
// board's First and Menu) as text: `<property name="RadioPanelRef" stdset="0">`. Once the
// layout is loaded this pass resolves each such name within the form and assigns the real
// property through its setter, in creation order, so the setters' own checks run as on any
// assignment. A name that matches no component is reported with qWarning.
namespace LayoutReferences {

void Resolve(QWidget *form);

} // namespace LayoutReferences
