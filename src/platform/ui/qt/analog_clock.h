// The analog clock control: a round face with twelve marks and hour, minute and second hands,
// redrawn every second from the computer's clock. `reloj` is 50 by 50, `reloj_mave` 100 by 100.
// No screen places it; `remicon --clock` shows both.
#pragma once

#include "platform/ui/qt/analog_clock_geometry.h"

#include <QColor>
#include <QTime>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QTimer;

namespace ui {

class reloj : public QWidget {
public:
    explicit reloj(QWidget* parent = nullptr) : reloj(50, parent) {}

    // relojactivo: the clock runs (true at start); false stops the hands and shows " STOP".
    bool relojactivo() const { return active_; }
    void setRelojactivo(bool active);
    // colorfondo: white at start; assigning any colour gives the face RGB(188,222,222).
    QColor colorfondo() const { return colorfondo_; }
    void setColorfondo(const QColor& colour);
    QColor faceColour() const { return face_; }

    // dibuja: the face and the marks; actualiza: the hands from the clock.
    void dibuja();
    void actualiza();

    const clock::Hands& hands() const { return hands_; }
    const std::array<clock::Point, 12>& markCorners() const { return marks_; }
    QLabel* stopLabel() const { return lblStop_; }
    QTimer* timer() const { return tmrReloj_; }

    // For tests: the clock the hands follow, and the colour chooser (nothing when cancelled).
    void setTimeSource(std::function<QTime()> now);
    void setColourChooser(std::function<std::optional<QColor>(const QColor&)> chooser);

protected:
    reloj(int side, QWidget* parent);
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int side_;
    bool active_ = true;
    QColor colorfondo_ = Qt::white;
    QColor face_ = Qt::white;
    QTimer* tmrReloj_;
    QLabel* lblStop_;
    clock::Hands hands_;
    std::array<clock::Point, 12> marks_{};
    bool resetting_ = false;
    std::function<QTime()> now_;
    std::function<std::optional<QColor>(const QColor&)> chooseColour_;
};

class reloj_mave : public reloj {
public:
    explicit reloj_mave(QWidget* parent = nullptr) : reloj(100, parent) {}
};

// The window that `remicon --clock` shows: both sizes side by side, under its caption.
inline constexpr const char* kClockWindowCaption = "아날로그 시계";
std::unique_ptr<QWidget> analogClocksWindow();
// That window until it is closed; the program's exit status.
int showAnalogClocks();
} // namespace ui
