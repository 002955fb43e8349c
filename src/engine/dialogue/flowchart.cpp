/*
 * Runs a block as a chain: Execute enters one command, and that command's Continue calls Execute
 * again with the following index, at once or in a later frame. The block's current command is the
 * only record of progress.
 */
#include "engine/dialogue/flowchart.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/object.h"

REGISTER(FlowCommand)
REGISTER(FlowBlock)
REGISTER(Flowchart)

Ref<FlowBlock> FlowCommand::Block() const { return object->GetInParents<FlowBlock>(); }

int FlowCommand::CommandIndex() const {
    const std::vector<Ref<FlowCommand>> commands = Block()->Commands();
    return static_cast<int>(std::ranges::find(commands, this, &Ref<FlowCommand>::Get) - commands.begin());
}

std::string FlowCommand::LocationIdentifier() const {
    return fmt::format("{}#{}:{}", Block()->object->Name(), CommandIndex(), GetType().name);
}

void FlowCommand::Continue() {
    const Ref<FlowBlock> block = Block();
    // A command that was already left is no longer current, so its late call changes nothing.
    // After command 2 the search starts at 3; past the last index the block simply stays stopped.
    if (block && block->current.Get() == this) block->Execute(CommandIndex() + 1);
}

std::vector<Ref<FlowCommand>> FlowBlock::Commands() const { return object->GetAllInChildren<FlowCommand>(true); }

void FlowBlock::Execute(int firstCommand) {
    Stop();
    const std::vector<Ref<FlowCommand>> commands = Commands();
    for (std::size_t i = std::max(firstCommand, 0); i < commands.size(); ++i) {
        if (!commands[i]->IsRunning()) continue;
        // Set before OnEnter, which may call Continue and so nest another Execute.
        current = commands[i];
        current->OnEnter();
        return;
    }
}

void FlowBlock::Stop() {
    // Emptied before OnExit runs, so a Continue from there does nothing.
    if (const Ref<FlowCommand> left = std::exchange(current, nullptr)) left->OnExit();
}

Ref<FlowBlock> Flowchart::FindBlock(std::string_view name) const {
    const Ref<Object> child = object->FindChild(name);
    return child ? child->Get<FlowBlock>() : nullptr;
}

bool Flowchart::ExecuteBlock(const std::string& name) {
    const Ref<FlowBlock> block = FindBlock(name);
    if (!block) {
        Log::Error(fmt::format("{} has no block \"{}\"", Path(), name));
        return false;
    }
    block->Execute();
    return true;
}
