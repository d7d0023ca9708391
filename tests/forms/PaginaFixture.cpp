// SPDX-License-Identifier: EUPL-1.2
#include "PaginaFixture.h"

#include "UAuxiliar.h"
#include "ValoresCampo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

void PaginaTestBase::SetUp()
{
    // A box that no queued answer expects fails the test with its text, without stopping it.
    _prompts.OnUnexpected = [](const QString &question) { ADD_FAILURE() << question.toStdString(); };
    // Collects the status bar's messages for TakeStatus; TearDown clears the sink again so nothing
    // writes into a fixture that is gone.
    SetMsgBarSink([this](const QString &text) { _status.append(text); });
    _ventana = std::make_unique<QWidget>();
    // A fixed size, so the page's layout and how far its scroll area can move are the same on
    // every run.
    _ventana->resize(1280, 760);
}

void PaginaTestBase::TearDown()
{
    // Checked before the window goes, so prompts left unused or untaken fail the test that left
    // them.
    ExpectEveryPromptTaken(_prompts);
    SetMsgBarSink({});
    // The layout reparented the page into this window, so resetting it deletes the page as well.
    _ventana.reset();
}

void PaginaTestBase::Alojar(QWidget *pagina)
{
    _pagina = pagina;
    // Giving the window a layout and adding the page to it makes the window the page's parent and
    // owner.
    auto *layout = new QVBoxLayout(_ventana.get());
    layout->addWidget(pagina);
    _ventana->show();
    pagina->show();
    _ventana->activateWindow();
    // Focus and key events need the window active; if it never becomes active the helper stops
    // here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(_ventana.get()));
}

QWidget *PaginaTestBase::Widget(const QString &name) const
{
    auto *w = _pagina->findChild<QWidget *>(name);
    // A missing name is reported with the name, and nullptr is returned.
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
}

TAlignEdit *PaginaTestBase::Caja(const QString &name) const
{
    // qobject_cast yields nullptr when the widget exists but is of another type.
    return qobject_cast<TAlignEdit *>(Widget(name));
}

QComboBox *PaginaTestBase::Lista(const QString &name) const
{
    return qobject_cast<QComboBox *>(Widget(name));
}

QAbstractButton *PaginaTestBase::Boton(const QString &name) const
{
    return qobject_cast<QAbstractButton *>(Widget(name));
}

QString PaginaTestBase::Texto(const QString &name) const
{
    QWidget *w = Widget(name);
    if (auto *lista = qobject_cast<QComboBox *>(w))
        return lista->currentIndex() < 0 ? QString() : lista->currentText();
    if (auto *caja = qobject_cast<QLineEdit *>(w))
        return caja->text();
    // Anything else, a memo included, is read through its plainText property; a missing widget
    // gives empty text.
    return w ? w->property("plainText").toString() : QString();
}

void PaginaTestBase::Enfocar(const QString &name)
{
    QWidget *w = Widget(name);
    // Only an enabled, visible widget can take the focus; it arrives with the reason a click
    // gives, and QTRY_VERIFY lets the event loop run until it does.
    ASSERT_TRUE(w->isEnabled() && w->isVisible()) << name.toStdString() << " cannot take the focus";
    w->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(w->hasFocus());
}

namespace {

// Types the text key by key; characters beyond ASCII go as the text of a key
// the keyboard has no name for, as a layout's own letters (ñ, á) do.
void Teclas(QWidget *w, const QString &text)
{
    for (QChar c : text) {
        // Qt::Key_A to Key_Z and Key_0 to Key_9 equal the code of the uppercase character, so 'a'
        // goes as Key_A with text "a", while 'ñ', whose uppercase Ñ is out of range, goes as
        // Key_unknown with text "ñ".
        const char16_t u = c.toUpper().unicode();
        const bool nombrada = (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9');
        QTest::sendKeyEvent(QTest::Click, w, nombrada ? Qt::Key(u) : Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

} // namespace

void PaginaTestBase::Teclear(const QString &name, const QString &text)
{
    Enfocar(name);
    if (auto *caja = qobject_cast<QLineEdit *>(Widget(name)))
        caja->end(false);
    Teclas(Widget(name), text);
}

void PaginaTestBase::Escribir(const QString &name, const QString &text)
{
    Enfocar(name);
    // With everything selected the first key replaces the old text; empty text is typed as Delete,
    // which removes the selection.
    Caja(name)->selectAll();
    if (text.isEmpty())
        QTest::keyClick(Widget(name), Qt::Key_Delete);
    else
        Teclas(Widget(name), text);
}

void PaginaTestBase::Pegar(const QString &name, const QString &text)
{
    Enfocar(name);
    QApplication::clipboard()->setText(text);
    // Shift+Insert pastes through the box's key handling, as a user's paste would.
    QTest::keyClick(Widget(name), Qt::Key_Insert, Qt::ShiftModifier);
}

void PaginaTestBase::Tabular()
{
    // Sent to whatever widget has the focus, so the field left is the one the last helper focused.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

QStringList PaginaTestBase::RecorridoTab(const QString &desde, int pasos)
{
    Enfocar(desde);
    // The starting field is the first entry, so the result has pasos + 1 names.
    QStringList recorrido{Enfocado()};
    for (int i = 0; i < pasos; ++i) {
        Tabular();
        recorrido.append(Enfocado());
    }
    return recorrido;
}

bool PaginaTestBase::TieneEtiqueta(const QWidget *campo) const
{
    const QList<QLabel *> etiquetas = _pagina->findChildren<QLabel *>();
    return std::any_of(etiquetas.begin(), etiquetas.end(), [campo](const QLabel *l) { return l->buddy() == campo; });
}

QString PaginaTestBase::Enfocado() const
{
    QWidget *w = QApplication::focusWidget();
    return w ? w->objectName() : QString();
}

void PaginaTestBase::Elegir(const QString &name, const QString &item)
{
    QComboBox *lista = Lista(name);
    // Exact text only; an item missing from the list stops the helper.
    const int i = lista->findText(item, Qt::MatchExactly);
    ASSERT_GE(i, 0) << item.toStdString();
    lista->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, the signal for the user's choice; it is
    // emitted by hand so handlers bound to it run.
    emit lista->activated(i);
}

void PaginaTestBase::Rueda(QWidget *w, int muescas)
{
    // Into the memo's text, where the pointer is.
    if (auto *memo = qobject_cast<QPlainTextEdit *>(w))
        w = memo->viewport();
    const QPointF centro = QRectF(w->rect()).center();
    // 120 units of angle delta per notch, the step of one wheel notch; a negative count scrolls
    // down.
    QWheelEvent rueda(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, 120 * muescas), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // As from the mouse: Qt gives the focus by the wheel only then.
    QSpontaneKeyEvent::setSpontaneous(&rueda);
    QApplication::instance()->notify(w, &rueda);
}

QScrollBar *PaginaTestBase::Desplazamiento() const
{
    return _pagina->findChild<QScrollArea *>()->verticalScrollBar();
}

void PaginaTestBase::RuedaSobreCadaLista()
{
    auto *area = _pagina->findChild<QScrollArea *>();
    QList<QWidget *> campos;
    // Lists first, then memos; hidden ones are skipped below.
    for (QComboBox *lista : _pagina->findChildren<QComboBox *>())
        campos.append(lista);
    for (QPlainTextEdit *memo : _pagina->findChildren<QPlainTextEdit *>())
        campos.append(memo);
    int vistos = 0;
    for (QWidget *campo : campos) {
        if (!campo->isVisible())
            continue;
        SCOPED_TRACE(campo->objectName().toStdString());
        ++vistos;
        area->ensureWidgetVisible(campo);
        const int antes = Desplazamiento()->value();
        const QString texto = TextoCampo(campo);
        // Down the page unless it is already at the bottom, then up, so the scroll position can
        // change.
        Rueda(campo, antes < Desplazamiento()->maximum() ? -1 : 1);
        // The field keeps its value, does not take the focus, and the page scrolls instead.
        EXPECT_EQ(TextoCampo(campo), texto);
        EXPECT_FALSE(campo->hasFocus());
        EXPECT_NE(Desplazamiento()->value(), antes) << "the page scrolls";
    }
    // At least two fields must have been tried, so a page whose fields are all hidden cannot pass.
    EXPECT_GT(vistos, 1);
}
