/*
 * Turns the text of table cells into lists, pairs and rewards. Each reader runs inside Checked,
 * which turns an exception into a log line and an empty result, so callers get a whole cell or
 * none.
 */
#include "data/rules/TableCells.h"

#include "data/config/Tables.h"
#include "data/util/StringUtil.h"

namespace {

template <class Read>
auto Checked(CellOf source, Read read) -> std::optional<decltype(read())> {
    try {
        return read();
    } catch (const std::exception& error) {
        // Row 0 means that the caller gave no row, as ShopManage::GetDiscount does, so only the
        // table is named.
        if (source.row == 0)
            engine::Log::Error("{}: {}", source.table, error.what());
        else
            engine::Log::Error("{} row {}: {}", source.table, source.row, error.what());
        return std::nullopt;
    }
}

std::vector<std::pair<int, int>> ReadPairs(std::string_view text) {
    std::vector<std::vector<int>> lists;
    StringUtil::StrToArr(text, lists, 2);
    std::vector<std::pair<int, int>> pairs;
    for (const std::vector<int>& list : lists) {
        // A longer list passes, and its values after the second are ignored.
        if (list.size() < 2) engine::Fail("\"{}\" is not a list of pairs", text);
        pairs.emplace_back(list[0], list[1]);
    }
    return pairs;
}

}  // namespace

std::optional<std::vector<int>> TableCells::List(std::string_view text, CellOf source) {
    return Checked(source, [&] {
        std::vector<int> list;
        StringUtil::StrToArr(text, list, 1);
        return list;
    });
}

std::optional<std::vector<std::pair<int, int>>> TableCells::Pairs(std::string_view text, CellOf source) {
    return Checked(source, [&] { return ReadPairs(text); });
}

std::optional<std::vector<GoodsInfo>> TableCells::Rewards(std::string_view text, CellOf source) {
    return Checked(source, [&] {
        std::vector<GoodsInfo> goods;
        // ReadPairs is called directly, not through Pairs, so that a malformed pair and a missing
        // item both fail the whole cell in the one Checked.
        for (const auto& [id, amount] : ReadPairs(text)) {
            if (id == 0) continue;
            if (!Kestrel::Config::GetItem<StaticConfig::CfgItemType>(id))
                engine::Fail("there is no item {}", id);
            goods.push_back({id, amount});
        }
        return goods;
    });
}
