// The kinds that change their attack at a fixed interval.
#pragma once

#include "combat/enemies/enemy.h"
#include "combat/enemies/patterns/melee_patterns.h"
#include "combat/enemies/patterns/ranged_patterns.h"

// Until its first switch it only chases, unless its kind begins with a pattern.
class PatternSwitcher : public Enemy {
public:
    // Patterns keep their own cooldowns inside this interval. A dash with a cooldown of 2 strikes
    // after about 2.25 and 4.5 seconds, so it fits twice into 5.
    float switchPatternInterval = 5;  // seconds

    DESCRIBE(PatternSwitcher, Enemy, FIELDS(switchPatternInterval))

protected:
    // Called from OnFrame when the interval runs out. An override hands one of its own members to
    // Use, and may draw the pattern that is already running, which is then ended and taken up
    // again.
    virtual void SwitchAttackPattern() = 0;
    // Ends the current pattern, and turns to one of this kind's own.
    void Use(IAttackPattern& pattern);
    // Does nothing while there is no current pattern, so it can be called before the first switch.
    void StopAttacking() override;

    // Points to a member of the same boss and owns nothing; null means that no pattern has been
    // chosen yet.
    IAttackPattern* currentPattern = nullptr;

private:
    // Starts with a full interval, because a countdown of 0 would switch on the first frame.
    void OnStart() override { lastPatternSwitchTime = switchPatternInterval; }
    void OnFrame() override;

    // A countdown in seconds to the next switch, not a moment on the clock.
    float lastPatternSwitchTime = 0;
};

class BossHeadguard : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    PowerfulSlashAttack slashAttackPattern;

    DESCRIBE(BossHeadguard, PatternSwitcher, FIELDS(dashAttackPattern, slashAttackPattern))

private:
    void SwitchAttackPattern() override;
};

// Throws a new ring of pools at every switch.
class BossKingJellyFish : public PatternSwitcher {
public:
    PoisonPool poisonPoolPattern;

    DESCRIBE(BossKingJellyFish, PatternSwitcher, FIELDS(poisonPoolPattern))

private:
    void SwitchAttackPattern() override;
};

// Each of its three patterns has a chance of one in three at a switch.
class BossKrabot : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    SequenceShoot bulletAttackPattern;
    RocketLauncher rocketLauncherPattern;

    // With the pointer set here, OnFrame updates the launcher during the first interval, before
    // any switch.
    BossKrabot() { currentPattern = &rocketLauncherPattern; }

    DESCRIBE(BossKrabot, PatternSwitcher, FIELDS(dashAttackPattern, bulletAttackPattern, rocketLauncherPattern))

private:
    void SwitchAttackPattern() override;
};

class ElderSnail : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    BouncingDash bouncingDashPattern;

    ElderSnail() { currentPattern = &bouncingDashPattern; }

    DESCRIBE(ElderSnail, PatternSwitcher, FIELDS(dashAttackPattern, bouncingDashPattern))

private:
    void SwitchAttackPattern() override;
    void OnCollisionEnter(const Collision& collision) override;
};

// Dashes, and takes to jumping when it is nearly beaten.
class GoonZombie : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    // Makes one leap for each StartAttack, so a beaten zombie leaps again only at its next switch.
    Jumper jumperAttackPattern;

    DESCRIBE(GoonZombie, PatternSwitcher, FIELDS(dashAttackPattern, jumperAttackPattern))

private:
    void SwitchAttackPattern() override;
};

class Vorgan : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    Summoner summonAttackPattern;

    DESCRIBE(Vorgan, PatternSwitcher, FIELDS(dashAttackPattern, summonAttackPattern))

private:
    void SwitchAttackPattern() override;
};

class RedSeaSerpent : public PatternSwitcher {
public:
    DashAttack dashAttackPattern;
    // Has no work of its own between switches, so choosing it gives one blow for the whole
    // interval.
    SlashAttack slashAttackPattern;

    DESCRIBE(RedSeaSerpent, PatternSwitcher, FIELDS(dashAttackPattern, slashAttackPattern))

private:
    void SwitchAttackPattern() override;
};

// Calls lightning at two switches in three, and shoots at the third.
class TribeChief : public PatternSwitcher {
public:
    SequenceShoot bulletAttackPattern;
    LightningStrikeAttack lightningStrikeAttack;

    DESCRIBE(TribeChief, PatternSwitcher, FIELDS(bulletAttackPattern, lightningStrikeAttack))

private:
    void SwitchAttackPattern() override;
};
