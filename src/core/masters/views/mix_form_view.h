// The mix form's window: the master form window where the strength and slump headers sort by
// the spec string as the size header does, and the spec search box searches up to its first blank.
#pragma once

#include "core/masters/mix_form.h"
#include "core/masters/views/master_form_view.h"

namespace core {

class MixFormView final : public MasterFormView {
    Q_OBJECT
public:
    MixFormView(std::unique_ptr<MixForm> form, Session& session);
    void changed(MasterChange change) override;
};

} // namespace core
