// The serial port over Qt SerialPort.
#pragma once

#include "platform/serial/serial_port.h"

#include <QObject>
#include <QSerialPort>

namespace serial {

// Owns the Qt port and the object its signals are tied to. Members are destroyed in reverse order,
// so context_ goes before port_ and cuts the connections first; keep it declared after port_.
class QtSerialPort final : public SerialPort {
public:
    QtSerialPort();
    ~QtSerialPort() override;

    void open(const std::string& device, const std::string& name, const PortSettings& settings) override;
    bool isOpen() const override;
    void close() override;
    void write(std::string_view bytes) override;
    std::size_t bytesToWrite() const override;
    std::size_t bytesAvailable() const override;
    std::string readAll() override;
    void clearInput() override;

private:
    QSerialPort port_;
    QObject context_;
    std::string name_;
};

} // namespace serial
