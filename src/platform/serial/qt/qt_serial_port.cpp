/*
 * Drives a QSerialPort behind the SerialPort interface. Qt's signals for arrived and sent bytes
 * both end in activity(), which calls the handler the owner registered. Reads and writes go
 * through Qt's buffers, so the signals need a running event loop.
 */
#include "qt_serial_port.h"

namespace serial {

QtSerialPort::QtSerialPort()
{
    // With context_ as the receiver, the connections end when it is destroyed, so the captured
    // `this` is not used after that.
    QObject::connect(&port_, &QSerialPort::readyRead, &context_, [this] { activity(); });
    QObject::connect(&port_, &QSerialPort::bytesWritten, &context_, [this] { activity(); });
}

QtSerialPort::~QtSerialPort()
{
    close();
}

void QtSerialPort::open(const std::string& device, const std::string& name, const PortSettings& settings)
{
    // Reopening is allowed: the old connection is dropped before the new settings are applied.
    close();
    name_ = name;
    port_.setPortName(QString::fromStdString(device));
    port_.setBaudRate(settings.baudRate);
    // A letter other than 'e' or 'o' means no parity.
    port_.setParity(settings.parity == 'e'   ? QSerialPort::EvenParity
                    : settings.parity == 'o' ? QSerialPort::OddParity
                                             : QSerialPort::NoParity);
    // Qt's DataBits values equal the bit counts (Data8 is 8), so the number is cast directly.
    port_.setDataBits(static_cast<QSerialPort::DataBits>(settings.dataBits));
    port_.setStopBits(settings.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
    port_.setFlowControl(QSerialPort::NoFlowControl);
    // Caps what Qt holds unread; in Qt a size of 0 means no limit.
    port_.setReadBufferSize(settings.inputBuffer);
    if (!port_.open(QIODevice::ReadWrite))
        throw PortError("통신 포트 " + name + " (" + device + ") 을(를) 열 수 없습니다: " +
                        port_.errorString().toStdString());
}

bool QtSerialPort::isOpen() const
{
    return port_.isOpen();
}

void QtSerialPort::close()
{
    if (port_.isOpen())
        port_.close();
}

void QtSerialPort::write(std::string_view bytes)
{
    const auto n = static_cast<qint64>(bytes.size());
    // Success means that Qt took the whole text, not that it has left the port; bytesToWrite()
    // tells what is still waiting. A partial write counts as a failure.
    if (!port_.isOpen() || port_.write(bytes.data(), n) != n)
        throw PortError("통신 포트 " + name_ + " 에 쓰지 못했습니다: " + port_.errorString().toStdString());
}

std::size_t QtSerialPort::bytesToWrite() const
{
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesToWrite()) : 0;
}

std::size_t QtSerialPort::bytesAvailable() const
{
    return port_.isOpen() ? static_cast<std::size_t>(port_.bytesAvailable()) : 0;
}

std::string QtSerialPort::readAll()
{
    const QByteArray bytes = port_.readAll();
    // The length is passed along so that zero bytes in the data survive.
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

void QtSerialPort::clearInput()
{
    if (!port_.isOpen())
        return;
    // Empties Qt's own buffer; the clear below also drops what the driver still holds.
    port_.readAll();
    port_.clear(QSerialPort::Input);
}

} // namespace serial
