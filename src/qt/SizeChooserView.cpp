/*
 * Keeps the multiple bet's size cells on screen and for assistive technology in step with the
 * form's model. The constructor places the widget and every cell. sync() compares the model with
 * what was last painted (shown_) and last announced (told_, toldUsable_), and touches only what
 * differs. paintEvent() redraws from the model directly.
 */
#include "qt/SizeChooserView.h"

#include "qt/Geometry.h"

#include <QAccessible>
#include <QPainter>

namespace quelvar {

SizeChooserView::SizeChooserView(FrmQuelvar& form, QWidget* parent)
    : CellGrid(MinimoMultiple, MaximoMultiple, parent), form_(form) {
    setGeometry(rectI(layout::Frame6));
    for (int k = MinimoMultiple; k <= MaximoMultiple; ++k)
        setCellRect(k, rectF(layout::celdaTamano(k)));
}

void SizeChooserView::sync() {
    for (int k = MinimoMultiple; k <= MaximoMultiple; ++k) {
        if (shown_[k] == form_.lblApmul[k].BackColor) continue;
        shown_[k] = form_.lblApmul[k].BackColor;
        // Only the changed cell's rectangle is invalidated, so one change costs one small repaint.
        update(cellRect(k).toAlignedRect());
    }
    for (int k = MinimoMultiple; k <= MaximoMultiple; ++k) {
        // At most one size matches; none does while CantidadMultiple is 0.
        const bool chosen = form_.modulo().CantidadMultiple == k;
        if (chosen == told_[k]) continue;
        told_[k] = chosen;
        emit accessibleChange(child(k));
    }
    // The cells act in the multiple shape only, and say so.
    if (form_.mnuApMul.Checked == toldUsable_ || !QAccessible::isActive()) return;
    toldUsable_ = form_.mnuApMul.Checked;
    // The event marks only the disabled flag as changed; readers then ask for the cell's current
    // state.
    QAccessible::State usable;
    usable.disabled = true;
    for (int k = MinimoMultiple; k <= MaximoMultiple; ++k) {
        QAccessibleStateChangeEvent event(this, usable);
        event.setChild(child(k));
        QAccessible::updateAccessibility(&event);
    }
}

void SizeChooserView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    for (int k = MinimoMultiple; k <= MaximoMultiple; ++k) {
        const Celda& c = form_.lblApmul[k];
        p.fillRect(cellRect(k), qcolor(c.BackColor));
        p.setPen(qcolor(c.ForeColor));
        p.drawText(cellRect(k), Qt::AlignCenter, QString::fromStdString(c.Caption));
    }
}

} // namespace quelvar
