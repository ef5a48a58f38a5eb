#include "PageChoices.h"

const PageChoices::Option *PageChoices::option(const QString &panel) const
{
    for (const Option &option : options) {
        if (option.panel == panel)
            return &option;
    }
    return nullptr;
}
