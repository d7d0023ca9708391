// SPDX-License-Identifier: EUPL-1.2
#include "Foco.h"

#include "AlignEdit.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QScrollArea>

namespace {

// Passes on to the page (an ignored event goes to the parent widgets, up to
// the page's scrolling area) the wheel over a field the user is not in, and
// the page keys in a list.
class TProteccionValor : public QObject
{
public:
    explicit TProteccionValor(QWidget *campo) : QObject(campo), _campo(campo)
    {
        campo->installEventFilter(this);
        // A memo's text lies in its viewport, which takes the wheel.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(campo))
            area->viewport()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (!ParaLaPagina(*event))
            return false;
        event->ignore();
        return true;
    }

private:
    bool ParaLaPagina(const QEvent &event) const
    {
        if (event.type() == QEvent::Wheel)
            return !_campo->hasFocus();
        if (event.type() != QEvent::KeyPress || !qobject_cast<QComboBox *>(_campo))
            return false;
        const int tecla = static_cast<const QKeyEvent &>(event).key();
        return tecla == Qt::Key_PageUp || tecla == Qt::Key_PageDown;
    }

    QWidget *_campo;
};

bool GiraConLaRueda(const QWidget *campo)
{
    return qobject_cast<const QComboBox *>(campo) || qobject_cast<const QAbstractSpinBox *>(campo) ||
           qobject_cast<const QAbstractSlider *>(campo) || qobject_cast<const QAbstractScrollArea *>(campo);
}

} // namespace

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

void ProtegerValor(QWidget *campo)
{
    if (!GiraConLaRueda(campo))
        return;
    // The wheel gives no focus either: a list passed over while scrolling is no list chosen.
    if (campo->focusPolicy() == Qt::WheelFocus)
        campo->setFocusPolicy(Qt::StrongFocus);
    new TProteccionValor(campo);
}
