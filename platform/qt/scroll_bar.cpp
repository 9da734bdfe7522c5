// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scroll_bar.hpp"

#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include "platform/control_rules.hpp"
#include "platform/qt/key_codes.hpp"
#include "platform/qt/widgets.hpp"

namespace {
class ScrollBarWidget : public QScrollBar, public TKitWidget {
 public:
  explicit ScrollBarWidget(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {
    setRange(0, 100);
    setSingleStep(1);
    setPageStep(1);  // clicks into the trough and Page keys move by one, too
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QScrollBar::valueChanged, this, [this] {
      auto* bar = static_cast<TScrollBar*>(Control());
      if (bar && bar->OnChange) bar->OnChange(bar);
    });
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // With the keyboard focus, a frame just inside the edge, which the style
  // does not draw for a scroll bar.
  void paintEvent(QPaintEvent* event) override;
  // A new position repaints where the thumb was and where it is, not the
  // whole bar: the style paints the rest of it the same for every position,
  // and it paints a long bar's edges with the help of other threads.
  void sliderChange(SliderChange change) override;

 private:
  QRect ThumbRect() const;
  QRect paintedThumb_;
};

void ScrollBarWidget::keyPressEvent(QKeyEvent* event) {
  if (const auto next = control_rules::SliderKey(minimum(), maximum(), value(), KeyCodeOf(*event),
                                                 ShiftStateOf(event->modifiers()))) {
    setValue(*next);
    return;
  }
  event->ignore();  // Esc and accelerators go on to the window
}

QRect ScrollBarWidget::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The style draws the thumb's edges just outside its own rectangle.
  return style()
      ->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this)
      .adjusted(-4, -4, 4, 4)
      .intersected(rect());
}

void ScrollBarWidget::sliderChange(SliderChange change) {
  if (change != SliderValueChange || paintedThumb_.isNull()) {
    QScrollBar::sliderChange(change);
    return;
  }
  QStyleOptionSlider option;
  initStyleOption(&option);
  // The arrows too, in case a style marks the end that is reached.
  for (const QStyle::SubControl part : {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine}) {
    update(style()->subControlRect(QStyle::CC_ScrollBar, &option, part, this));
  }
  update(paintedThumb_);
  update(ThumbRect());
}

void ScrollBarWidget::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  paintedThumb_ = ThumbRect();
  if (!hasFocus()) return;
  QPainter painter(this);
  // Dotted in the text colour, as the classic desktop marks a focused control.
  QPen pen(palette().color(QPalette::WindowText));
  pen.setWidth(1);
  pen.setStyle(Qt::DotLine);
  painter.setPen(pen);
  painter.drawRect(rect().adjusted(1, 1, -2, -2));
}
}  // namespace

TScrollBar::TScrollBar(TForm* form)
    : TWinControl(form, std::make_unique<TControlWidget>(new ScrollBarWidget(ParentWidgetOf(form)))) {
  BindWidget(*this);
}

QScrollBar* QtWidget(const TScrollBar& bar) { return QtWidgetAs<QScrollBar>(bar); }

int TScrollBar::Min() const { return QtWidget(*this)->minimum(); }
int TScrollBar::Max() const { return QtWidget(*this)->maximum(); }
void TScrollBar::SetMax(int v) { QtWidget(*this)->setMaximum(v); }
int TScrollBar::Position() const { return QtWidget(*this)->value(); }
void TScrollBar::SetPosition(int v) { QtWidget(*this)->setValue(v); }
bool TScrollBar::TabStop() const { return QtWidget(*this)->focusPolicy() & Qt::TabFocus; }
void TScrollBar::SetTabStop(bool on) { QtWidget(*this)->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
