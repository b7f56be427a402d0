#pragma once

#include "platform/mvc/Context.h"
#include "platform/mvc/Mediator.h"

namespace platform {

/// Makes a view's mediator as the view enters a watched stage and removes it as the view leaves, both synchronously.
class MediatorMap : public Object {
public:
    explicit MediatorMap(Context& context);

    /// Matches the view's exact class.
    template <class View, class MediatorClass>
    void mapView() {
        _mappings.push_back(
            {&typeid(View), [](Context& context) -> Ref<Mediator> { return context.create<MediatorClass>(); }});
    }

    /// `stage` raises the types of `ViewEvent`.
    void watch(EventDispatcher& stage);

    /// For a view that was on stage before its class was mapped. Does nothing for an unmapped or mediated view.
    void createMediator(Object& view);
    void removeMediatorByView(Object& view);
    Ref<Mediator> retrieveMediator(const Object& view) const;

protected:
    void tearDown() override;

private:
    struct Mapping {
        const std::type_info* view;
        Ref<Mediator> (*create)(Context&);
    };

    Context& _context;
    std::vector<Mapping> _mappings;
    std::vector<Ref<Mediator>> _mediators;
};

} // namespace platform
