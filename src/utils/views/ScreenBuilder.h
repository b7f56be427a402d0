// A screen that is laid out by an entry of the layout file.
#pragma once

#include "utils/builder/UIBuilder.h"
#include "utils/views/StNavigationView.h"

namespace utils {

class ScreenBuilder : public StNavigationView {
public:
    /// Without a builder name, the entry has the name of the id.
    explicit ScreenBuilder(const std::string& id, const std::string& builderName = {});

    /// Null before the build.
    template <class T = Node>
    Ref<T> getChildFromBuilder(std::string_view childName) const {
        return _uiBuilder ? _uiBuilder->getChild<T>(childName) : nullptr;
    }

protected:
    /// An override calls it first.
    void _buildView() override;

private:
    std::string _id;
    std::string _builderName;
    Ref<UIBuilder> _uiBuilder;
};

} // namespace utils
