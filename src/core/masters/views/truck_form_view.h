// The truck form's window: the master form window with the truck number searched by its end
// (Text1 left) and the sorted column marked yellow and bold under a red header.
#pragma once

#include "core/masters/truck_form.h"
#include "core/masters/views/master_form_view.h"

namespace core {

class TruckFormView final : public MasterFormView {
    Q_OBJECT
public:
    TruckFormView(std::unique_ptr<TruckForm> form, Session& session);

    void changed(MasterChange change) override;

private:
    TruckForm& truck();
};

} // namespace core
