// The tag pairs of a game read from a file ([White "Alekhine"]), kept with the
// game so that saving it again writes them back.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct s_game_tag {
    std::string name;
    std::string value;
};

class c_game_tags {
public:
    // A game with more tags than this keeps its first ones: enough for any
    // real game, and a hostile file cannot make the list grow without end.
    static constexpr std::size_t max_tags = 64;

    // A second tag of the same name replaces the first's value.
    void set(std::string name, std::string value) {
        for (s_game_tag& tag : tags)
            if (tag.name == name) {
                tag.value = std::move(value);
                return;
            }
        if (tags.size() < max_tags) tags.push_back({std::move(name), std::move(value)});
    }
    // The value of the tag of that name, or null.
    const std::string* find(std::string_view name) const {
        for (const s_game_tag& tag : tags)
            if (tag.name == name) return &tag.value;
        return nullptr;
    }
    // In the order they were read.
    const std::vector<s_game_tag>& all() const { return tags; }
    bool empty() const { return tags.empty(); }
    void clear() { tags.clear(); }

private:
    std::vector<s_game_tag> tags;
};
