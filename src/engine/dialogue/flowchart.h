// Dialogues as data: a flowchart's children are its blocks, and a block's children hold its commands, in order.
// See docs/engine/dialogue.md.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

class FlowBlock;

// One step of a block. Derive from it, override OnEnter, and call Continue at once or later.
class FlowCommand : public Component {
public:
    Ref<FlowBlock> Block() const;
    // Its place in the block's Commands().
    int CommandIndex() const;
    // "Block#3:ClassName".
    std::string LocationIdentifier() const;

    DESCRIBE(FlowCommand, Component)

protected:
    // Goes on to the next command. Does nothing once the block was stopped or has moved on.
    void Continue();

    virtual void OnEnter() = 0;
    // When it continues, or its block is stopped.
    virtual void OnExit() {}

private:
    friend class FlowBlock;
};

// Named after its object.
class FlowBlock : public Component {
public:
    std::vector<Ref<FlowCommand>> Commands() const;

    // Runs the commands from that index up to the first that waits; disabled ones are passed over. A block that is
    // already executing starts again.
    void Execute(int firstCommand = 0);
    void Stop();
    bool IsExecuting() const { return static_cast<bool>(current); }

    DESCRIBE(FlowBlock, Component, STATE(current))

private:
    friend class FlowCommand;
    void OnDisable() override { Stop(); }

    Ref<FlowCommand> current;
};

class Flowchart : public Component {
public:
    // Empty when there is none.
    Ref<FlowBlock> FindBlock(std::string_view name) const;
    // False, with an error in the log, when there is none.
    bool ExecuteBlock(const std::string& name);

    DESCRIBE(Flowchart, Component, ACTIONS(ExecuteBlock))
};
