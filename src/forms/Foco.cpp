// SPDX-License-Identifier: EUPL-1.2
#include "Foco.h"

#include "AlignEdit.h"

#include <QScrollArea>

void EnfocarCampo(QWidget *campo)
{
    campo->setFocus(Qt::OtherFocusReason);
    if (auto *caja = qobject_cast<TAlignEdit *>(campo))
        caja->SeleccionarTodo();
    // Also when the field had the focus already and the page was scrolled away from it.
    for (QWidget *w = campo->parentWidget(); w; w = w->parentWidget()) {
        if (auto *area = qobject_cast<QScrollArea *>(w)) {
            area->ensureWidgetVisible(campo);
            break;
        }
    }
}
