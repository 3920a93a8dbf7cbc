#pragma once

// Lists a record's fields once, for whatever needs them by name: JSON, SQL, checks.
//
//     struct ShopItem {
//         int id = 0;
//         std::string name;
//         ENGINE_FIELDS(id, name)
//     };
//     engine::ForEachField(item, [](const char* name, auto& value) { ... });
//
// A record whose keys differ from its fields' names writes VisitFields by hand.
#define ENGINE_FIELDS(...)                                \
    template <class Self, class Visitor>                  \
    static void VisitFields(Self& self, Visitor& visit) { \
        ENGINE_RESCAN(ENGINE_VISIT_EACH(__VA_ARGS__))     \
    }

// The preprocessor cannot loop, but it goes one field further each time it scans the text again.
#define ENGINE_RESCAN(...) ENGINE_RESCAN_8(ENGINE_RESCAN_8(ENGINE_RESCAN_8(ENGINE_RESCAN_8(__VA_ARGS__))))
#define ENGINE_RESCAN_8(...) ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(ENGINE_RESCAN_2(__VA_ARGS__))))
#define ENGINE_RESCAN_2(...) ENGINE_RESCAN_1(ENGINE_RESCAN_1(__VA_ARGS__))
#define ENGINE_RESCAN_1(...) __VA_ARGS__
#define ENGINE_PARENTHESES ()
#define ENGINE_VISIT_NEXT() ENGINE_VISIT_EACH
#define ENGINE_VISIT_EACH(field, ...) \
    visit(#field, self.field);        \
    __VA_OPT__(ENGINE_VISIT_NEXT ENGINE_PARENTHESES(__VA_ARGS__))

namespace engine {

template <class T>
concept Record = requires(T& record, int& visit) {
    T::VisitFields(record, visit);
};

template <Record T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    T::VisitFields(record, visit);
}

}  // namespace engine
