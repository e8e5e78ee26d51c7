#pragma once

#include "runtime/inject/Injector.h"

namespace lunko {

/// A class as a value, for tables of classes that share a base.
template <class Base>
using InjectableClass = Ref<Base> (*)(Injector&);

/// `InjectableClass<IMode> games = classOf<IMode, GamesMode>;`
template <class Base, std::derived_from<Base> T>
Ref<Base> classOf(Injector& injector)
{
    return injector.get<T>();
}

} // namespace lunko
