/*
 * Tests the game's people in two layers. The clip tests need no engine: they sample a clip's
 * tables, rebuild the joints from the turns and measure how the feet meet the ground. The CastTest
 * cases register the templates, build people and drive their animators through the parameters that
 * the game sets, then check states, bone positions and meshes. A change of parameter takes some
 * frames to blend in, so the tests let frames pass before they look.
 */
#include "content/cast/cast.h"

#include <cmath>

#include "content/cast/clips.h"
#include "content/cast/controllers.h"
#include "content/cast/pose.h"
#include "engine//animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "kits/walker/character_locomotion.h"
#include "kits/walker/swim.h"
#include "support/engine_test.h"

namespace kestrun::content::cast {
namespace {

constexpr float sampleStep = 1 / 60.f;  // s
constexpr float groundSlack = 0.01f;    // m a sole may dip, for the keys' straight blends

/// Bone rotations and the hips' position of a clip at a time, from its tables.
Pose Sampled(const AnimationClip& clip, float time, std::array<Quat, boneCount>& turns) {
    Pose pose;
    // Bones without a track keep this identity turn, the same as the bind pose.
    turns.fill(Quat{});
    for (const BoneTrack& track : clip.tracks) {
        for (int i = 0; i < boneCount; ++i) {
            if (track.path != BonePath(Bone(i))) continue;
            // Sampling starts from the bone's rest offset, no turn and unit scale, so whatever a
            // track leaves alone keeps its rest value.
            BonePose sampled{BoneOf(Bone(i)).offset, {}, Vec3(1)};
            AnimationClip::Sample(track, time, sampled);
            turns[i] = sampled.rotation;
            // The hips alone have their position taken from the clip; for the other bones just the
            // turn is kept.
            if (Bone(i) == Bone::Hips) pose.hips = sampled.position;
        }
    }
    return pose;
}

struct Soles {
    std::array<float, 2> lowest;  ///< m above the ground of each foot's lowest point
    std::array<Vec3, 2> ball;     ///< each foot's ball, in the body's space
};

Soles SolesAt(const AnimationClip& clip, float time) {
    std::array<Quat, boneCount> turns;
    const Pose pose = Sampled(clip, time, turns);
    std::array<Quat, boneCount> frames;
    // The call also fills in the frames, each joint's orientation in the body's space, which carry
    // the sole points below.
    const std::array<Vec3, boneCount> at = JointPositions(pose, turns, &frames);
    Soles soles{};
    for (int side = 0; side < 2; ++side) {
        // This relies on the order of Bone: each foot must be followed directly by its own toes.
        const int foot = int(side ? Bone::RightFoot : Bone::LeftFoot), toes = foot + 1;
        const Vec3 heel = at[foot] + frames[foot] * heelPoint;
        const Vec3 tip = at[toes] + frames[toes] * toeTipPoint;
        const Vec3 ball = at[toes] + frames[toes] * Vec3{0, -0.02f, 0};
        // Whichever of heel, toe tip and ball is lowest decides, as a foot may roll over any of
        // them.
        soles.lowest[side] = std::min({heel.y, tip.y, ball.y});
        soles.ball[side] = ball;
    }
    return soles;
}

TEST(CastClips, SampleToFiniteUnitTurnsThatMatchAtTheLoopsSeam) {
    for (const ClipRef& clip : ClipList()) {
        SCOPED_TRACE(clip->name);
        ASSERT_EQ(clip->tracks.size(), size_t(boneCount)) << "every bone is keyed, so none stays in the bind pose";
        float biggestStep = 0;
        std::array<Quat, boneCount> before{};
        Sampled(*clip, 0, before);
        for (float time = sampleStep; time <= clip->length; time += sampleStep) {
            std::array<Quat, boneCount> now{};
            const Pose pose = Sampled(*clip, time, now);
            ASSERT_TRUE(IsFinite(pose.hips)) << "at " << time;
            for (int i = 0; i < boneCount; ++i) {
                ASSERT_TRUE(IsFinite(now[i])) << BoneOf(Bone(i)).name << " at " << time;
                ASSERT_NEAR(glm::length(now[i]), 1, 1e-3f);
                // The largest turn of any bone in one step, which serves as the measure of
                // ordinary motion at the seam below.
                biggestStep = std::max(biggestStep, Angle(before[i], now[i]));
            }
            before = now;
        }
        if (!clip->looping) continue;
        std::array<Quat, boneCount> start{}, end{}, justBefore{};
        const Pose first = Sampled(*clip, 0, start);
        const Pose last = Sampled(*clip, clip->length, end);
        // One full step before the end. The loop above may have stopped closer to it, so its last
        // sample can't be used.
        Sampled(*clip, clip->length - sampleStep, justBefore);
        EXPECT_LT(Distance(first.hips, last.hips), 1e-4f);
        for (int i = 0; i < boneCount; ++i) {
            EXPECT_LT(Angle(start[i], end[i]), 0.5f) << BoneOf(Bone(i)).name;
            // Going from the last step to the first must look like any other step. If the fastest
            // ordinary one turns 8 degrees, up to 12.5 pass.
            EXPECT_LE(Angle(justBefore[i], start[i]), biggestStep * 1.5f + 0.5f)
                << BoneOf(Bone(i)).name << " jumps where the loop wraps";
        }
    }
}

TEST(CastClips, KeepTheFeetOnOrAboveTheGround) {
    for (const ClipRef& clip : ClipList()) {
        // Clips that leave the ground, or don't stand on it, have no floor to be measured against.
        if (!StandsOnGround(*clip)) continue;
        SCOPED_TRACE(clip->name);
        for (float time = 0; time <= clip->length; time += sampleStep) {
            const Soles soles = SolesAt(*clip, time);
            for (const float lowest : soles.lowest) ASSERT_GE(lowest, -groundSlack) << "at " << time;
        }
    }
}

TEST(CastClips, PlantedFeetTravelAtTheCyclesStatedSpeed) {
    const Clips& clips = AllClips();
    const std::pair<ClipRef, float> cycles[] = {
        {clips.walk, walkSpeed}, {clips.run, runSpeed}, {clips.sprint, sprintSpeed}};
    for (const auto& [clip, speed] : cycles) {
        SCOPED_TRACE(clip->name);
        float planted = 0, slide = 0;  // s and m over the cycle
        for (float time = 0; time + sampleStep <= clip->length; time += sampleStep) {
            // The two samples are one step apart, and a foot counts as planted only if its ball is
            // within 0.3 mm of the ground in both.
            const Soles now = SolesAt(*clip, time), next = SolesAt(*clip, time + sampleStep);
            for (int side = 0; side < 2; ++side) {
                // A foot still turning down onto its ball is landing, not yet planted.
                if (now.ball[side].y > 3e-4f || next.ball[side].y > 3e-4f) continue;
                planted += sampleStep;
                // The clips play on the spot, so a planted foot must move backwards as fast as the
                // body would go forwards. At 1.2 m/s that is -0.02 m a step, and whatever remains
                // after adding the speed is slip.
                const float glide = next.ball[side].z - now.ball[side].z;
                slide += std::abs(glide + speed * sampleStep);
                EXPECT_NEAR(-glide / sampleStep, speed, speed * 0.1f) << "at " << time;
            }
        }
        // Both feet add to this sum. Without the check, a clip whose feet never touch down would
        // pass with no slip at all.
        EXPECT_GT(planted, clip->length * 0.3f) << "much of the cycle stands on the ground";
        EXPECT_LT(slide, 0.01f) << "m that the feet slip over the ground in a cycle";
    }
}

TEST(CastClips, AStridesPaceMatchesTheFeetToTheSpeedBetweenCycles) {
    // At a cycle's own speed it plays as it was made, at pace 1.
    EXPECT_FLOAT_EQ(StridePace(walkSpeed), 1);
    EXPECT_FLOAT_EQ(StridePace(runSpeed), 1);
    // Past the sprint there is no faster cycle to blend in, so the pace grows with the speed:
    // twice the speed, twice the pace.
    EXPECT_FLOAT_EQ(StridePace(sprintSpeed * 2), 2);
    // Between the walk and the run the blended cycle is slower than its speed, so the pace rises.
    EXPECT_GT(StridePace((walkSpeed + runSpeed) / 2), 1.05f);
}

class CastTest : public EngineTest {
protected:
    CastTest() { RegisterCast(); }

    static std::vector<std::string> AllNames() {
        std::vector<std::string> names = CastNames();
        for (int hero = 0; hero < heroCount; ++hero) {
            // A hero has one template for each body, named by the look's name with the body's
            // suffix.
            for (const std::string& body : HeroBodies()) names.push_back(HeroLook(hero).name + body);
        }
        return names;
    }

    /// Frames in which a camera draws `person`, for a person is posed only while seen.
    void SeenFrames(Object& person, int count) {
        for (int frame = 0; frame < count; ++frame) {
            // Raising the event by hand takes the camera's place. It comes before the frame, so
            // that the frame already counts the person as seen.
            for (const Ref<SkinnedMeshRenderer>& part : person.GetAllInChildren<SkinnedMeshRenderer>())
                part->onSeen.Raise();
            Frames(1);
        }
    }
};

TEST_F(CastTest, EveryTemplateBuildsABodySkinnedToTheWholeSkeleton) {
    for (const std::string& name : AllNames()) {
        SCOPED_TRACE(name);
        const Template source = Templates::Find(name);
        ASSERT_TRUE(source);
        Object& person = Instantiate(source);
        EXPECT_EQ(person.Name(), name);
        // The layout that these tests rely on: the body is the first child of the person's second
        // child, and its own second child carries the skin.
        Object& body = person.Child(1).Child(0);
        const Ref<Animator> animator = body.Get<Animator>();
        ASSERT_TRUE(animator);
        ASSERT_NE(animator->Controller(), nullptr);
        const Ref<SkinnedMeshRenderer> skin = body.Child(1).Get<SkinnedMeshRenderer>();
        ASSERT_TRUE(skin);
        ASSERT_EQ(skin->bones.size(), size_t(boneCount));
        for (int i = 0; i < boneCount; ++i) {
            Ref<Object> bone = body.Find(BoneOf(Bone(i)).name);
            ASSERT_TRUE(bone) << BoneOf(Bone(i)).name;
            // Vertex weights name bones by number, so the renderer's list must follow the order of
            // Bone exactly.
            EXPECT_EQ(skin->bones[i].Get(), bone.Get());
            EXPECT_EQ(bone->Path(), body.Path() + "/" + BonePath(Bone(i)));
        }
        int most = 0;
        for (const BoneWeights& weights : skin->mesh->boneWeights) {
            // Weights that don't add up to 1 would shrink or swell the vertex as the bones move.
            EXPECT_NEAR(weights.weights[0] + weights.weights[1] + weights.weights[2] + weights.weights[3], 1, 1e-4f);
            // Slots of weight 0 are included, so even an unused one must hold a valid bone number.
            for (const uint8_t bone : weights.bones) most = std::max(most, int(bone));
        }
        EXPECT_LT(most, boneCount);
        EXPECT_GT(skin->mesh->TriangleCount(), 800);
        EXPECT_LT(skin->mesh->TriangleCount(), 4000) << "a crowd of them must stay cheap";
        person.Destroy();
    }
    Frames(2);
}

TEST_F(CastTest, FartherBodiesAreLighterMeshesOfTheSameShapeAndBones) {
    for (const std::string& name : AllNames()) {
        SCOPED_TRACE(name);
        Object& person = Instantiate(Templates::Find(name));
        const Ref<SkinnedMeshRenderer> skin = person.Child(1).Child(0).Child(1).Get<SkinnedMeshRenderer>();
        ASSERT_TRUE(skin);
        ASSERT_EQ(skin->levels.size(), 2u);
        const Mesh* nearer = skin->mesh.get();
        for (const MeshLevel& level : skin->levels) {
            SCOPED_TRACE(level.fromDistance);
            const Mesh& mesh = *level.mesh;
            // Written without division, so nothing is rounded away. From 1800 triangles the next
            // level must have fewer than 1200, and the one after it fewer still.
            EXPECT_LT(mesh.TriangleCount() * 3, nearer->TriangleCount() * 2) << "at most two thirds of the nearer one";
            EXPECT_GT(mesh.TriangleCount(), 150) << "still a person";
            ASSERT_EQ(mesh.boneWeights.size(), mesh.vertices.size());
            for (const BoneWeights& weights : mesh.boneWeights) EXPECT_LT(weights.bones[0], boneCount);
            // The same figure, head to toe and hand to hand.
            const Bounds full = skin->mesh->LocalBounds(), light = mesh.LocalBounds();
            EXPECT_LT(Length(light.min - full.min), 0.05f);
            EXPECT_LT(Length(light.max - full.max), 0.05f);
            // The next level is measured against this one, not against the full mesh.
            nearer = &mesh;
        }
        EXPECT_EQ(skin->MeshAt(0, false), skin->mesh.get());
        // The switch happens at the level's distance itself, not beyond it.
        EXPECT_EQ(skin->MeshAt(skin->levels.back().fromDistance, false), skin->levels.back().mesh.get());
        EXPECT_EQ(skin->MeshAt(0, true), skin->levels.back().mesh.get()) << "the shadow comes from the lightest";
        // Past the shadow distance there is no mesh, so the person casts no shadow.
        EXPECT_EQ(skin->MeshAt(skin->shadowDistance + 1, true), nullptr);
        person.Destroy();
    }
    Frames(2);
}

TEST_F(CastTest, HeroesWearACapeAndSwitchBetweenThreeSkins) {
    for (int hero = 0; hero < heroCount; ++hero) {
        const Look& look = HeroLook(hero);
        Object& body = Instantiate(Templates::Find(look.name));
        // Checked first, because the cape is looked up by its place among the children.
        ASSERT_GE(body.ChildCount(), 6);
        EXPECT_TRUE(body.Child(5).Get<SkinnedMeshRenderer>()) << "the cape";
        const std::vector<TextureId>& skins = SkinTextures(look);
        ASSERT_EQ(skins.size(), 3u);
        EXPECT_NE(skins[0], skins[1]);
        // A hero starts in the first skin: the material is made with that texture.
        EXPECT_EQ(SkinMaterial(look)->texture, skins[0]);
        EXPECT_NE(look.skins[0][int(Region::Shirt)], look.skins[1][int(Region::Shirt)]);
    }
    EXPECT_NE(HeroLook(0).outfit.emblem, HeroLook(1).outfit.emblem);
}

TEST_F(CastTest, NobodyStandsInTheBindPoseWhenIdle) {
    std::vector<Object*> people;
    for (const std::string& name : AllNames()) people.push_back(&Instantiate(Templates::Find(name)));
    Frames(3);
    for (Object* person : people) {
        SCOPED_TRACE(person->Name());
        Object& body = person->Child(1).Child(0);
        float turned = 0;
        // Four bones from different limbs and the trunk; one of them turned by more than 3 degrees
        // is enough, since an idle may leave some at rest.
        for (const Bone arm : {Bone::LeftUpperArm, Bone::RightLowerArm, Bone::LeftUpperLeg, Bone::Spine}) {
            turned = std::max(turned, Angle(body.Find(BoneOf(arm).name)->LocalRotation(), Quat{}));
        }
        EXPECT_GT(turned, 3);
    }
}

TEST_F(CastTest, PeopleAnswerTheGamesAnimatorVocabulary) {
    Object& officer = Instantiate(Templates::Find("Police_1"));
    Animator& animator = *officer.Child(1).Child(0).Get<Animator>();
    // The order is part of the contract, as layers are also addressed by number, such as 4 for
    // Hurt below.
    const std::pair<std::string_view, int> layers[] = {{"Base", 0},   {"Death", 1}, {"CarExit", 2},
                                                       {"Seated", 3}, {"Hurt", 4},  {"Thug", 5}};
    for (const auto& [name, index] : layers) EXPECT_EQ(animator.LayerIndex(name), index) << name;
    EXPECT_EQ(animator.LayerWeight(5), 0) << "arms folded only while a thug asks for it";
    // Locomotion comes last, so this also shows that the animator finds its way back from another
    // state.
    const std::pair<int, std::string_view> states[] = {{1, "Walk"}, {2, "Run"}, {3, "Shoot"}, {0, "Locomotion"}};
    for (const auto& [state, name] : states) {
        animator.SetInteger("AnimState", state);
        Frames(30);
        EXPECT_TRUE(animator.IsInState(name)) << "AnimState " << state;
    }
    // A hit plays on its own layer and goes back to Empty once the parameter is cleared, so the
    // base layer need not be interrupted.
    animator.SetInteger("Damage", 2);
    Frames(10);
    EXPECT_TRUE(animator.IsInState("HurtSide", 4));
    animator.SetInteger("Damage", 0);
    Frames(30);
    EXPECT_TRUE(animator.IsInState("Empty", 4));

    // A hero has more layers than the police officer, and these two are fixed by number as well.
    Object& hero = Instantiate(Templates::Find("Kestrun_0"));
    const Animator& onFoot = *hero.Child(1).Child(0).Get<Animator>();
    EXPECT_EQ(onFoot.LayerIndex("Laser"), 13);
    EXPECT_EQ(onFoot.LayerIndex("Roll"), 14);
}

TEST_F(CastTest, AGaitsPaceParameterSetsHowFastItsCycleRuns) {
    const auto progress = [&](float pace) {
        Object& walker = Instantiate(Templates::Find("Pedestrian_Man_1"));
        Animator& animator = *walker.Child(1).Child(0).Get<Animator>();
        animator.SetFloat("WalkAnimSpeed", pace);
        animator.SetInteger("AnimState", 1);
        // The blend into the walk ends within these frames, so the 30 measured next belong to the
        // walk alone.
        Frames(20);
        const float start = animator.NormalizedTime();
        Frames(30);
        EXPECT_TRUE(animator.IsInState("Walk"));
        const float played = animator.NormalizedTime() - start;
        walker.Destroy();
        return played;
    };
    const float ordinary = progress(1);
    // Without this a cycle that stands still would pass the next two checks, as twice nothing is
    // nothing.
    EXPECT_GT(ordinary, 0.3f);
    EXPECT_NEAR(progress(2), 2 * ordinary, 0.02f);
    EXPECT_NEAR(progress(0.5f), ordinary / 2, 0.02f);
}

TEST_F(CastTest, TheHeroSwimsLyingAtTheSurfaceWhileHisSwimLeadsAndStandsAgainAfter) {
    // Built directly from the look and the on-foot controller, without a template, so that the
    // test is sure which controller runs.
    Object& hero = Instantiate([](Object& root) { BuildPerson(root, HeroLook(0), HeroOnFootController()); });
    Object& skeleton = hero.Child(1).Child(0);
    Animator& animator = *skeleton.Get<Animator>();
    const auto height = [&](Bone bone) { return skeleton.Find(BoneOf(bone).name)->Position().y; };
    const auto frames = [&](int count) { SeenFrames(hero, count); };
    frames(3);
    const float standingHead = height(Bone::Head);

    animator.SetInteger(walker::parameter::abilityIndex, walker::abilityIndex::swim);
    const walker::Swim swim;
    for (int frame = 0; frame < 90; ++frame) {
        frames(1);
        // The first half second is left for the blend from standing to swimming; after it, every
        // frame is checked, so a bob that dips the head fails.
        if (frame < 30) continue;
        ASSERT_TRUE(animator.IsInState("Swim"));
        EXPECT_LT(height(Bone::Head) - height(Bone::Hips), 0.4f) << "lying along the water";
        // The float depth is how far the surface lies above his origin, which stays at height 0
        // here.
        EXPECT_GT(height(Bone::Head), swim.floatDepth) << "his head above it";
    }

    animator.SetInteger(walker::parameter::abilityIndex, 0);
    frames(40);
    EXPECT_TRUE(animator.IsInState("Locomotion"));
    EXPECT_NEAR(height(Bone::Head), standingHead, 0.05f);
}

TEST_F(CastTest, TheHeroOnFootJumpsFallsAndLandsAsHisWalkerSays) {
    Object& hero = Instantiate([](Object& root) { BuildPerson(root, HeroLook(0), HeroOnFootController()); });
    Animator& animator = *hero.Child(1).Child(0).Get<Animator>();
    // Sets both parameters before any frame runs, so the animator never sees a half-changed pair.
    // The calls build on each other and can't be reordered.
    const auto lead = [&](int ability, bool grounded, int frames, std::string_view state) {
        animator.SetInteger(walker::parameter::abilityIndex, ability);
        animator.SetBool(walker::parameter::grounded, grounded);
        SeenFrames(hero, frames);
        EXPECT_TRUE(animator.IsInState(state)) << "ability " << ability << ", grounded " << grounded;
    };
    lead(walker::abilityIndex::jump, true, 12, "Jump");  // still on the ground as he takes off
    lead(walker::abilityIndex::jump, false, 6, "Jump");
    lead(walker::abilityIndex::fall, false, 40, "Fall");
    // Twelve frames are few enough to find him still landing; the 60 after them let the landing
    // finish by itself with nothing changed.
    lead(0, true, 12, "Land");
    lead(0, true, 60, "Locomotion");
}

TEST_F(CastTest, TheHeroHoldsADrawnGunUpInHisHandsUntilItIsPutAway) {
    Object& hero = Instantiate([](Object& root) { BuildPerson(root, HeroLook(0), HeroOnFootController()); });
    Object& skeleton = hero.Child(1).Child(0);
    Animator& animator = *skeleton.Get<Animator>();
    const auto hand = [&] { return skeleton.Find(BoneOf(Bone::RightHand).name)->Position(); };
    SeenFrames(hero, 3);
    // The hand's place with the arm down, from which the later heights are measured.
    const Vec3 hanging = hand();

    // A gun hangs ahead of the chest, at about 1.3 m.
    animator.SetInteger(walker::parameter::itemId, 2);
    SeenFrames(hero, 30);
    EXPECT_GT(hand().y, hanging.y + 0.3f);
    EXPECT_GT(hand().z, hanging.z + 0.2f);
    // Aiming briefly and stopping must not lower the gun, because the item is still set; that is
    // what the next check is about.
    animator.SetBool(walker::parameter::aiming, true);
    SeenFrames(hero, 10);
    animator.SetBool(walker::parameter::aiming, false);
    SeenFrames(hero, 30);
    EXPECT_GT(hand().y, hanging.y + 0.3f) << "still held once the aim ends";

    // No item means empty hands, so the arm must come back to within 10 cm of where it hung.
    animator.SetInteger(walker::parameter::itemId, 0);
    SeenFrames(hero, 30);
    EXPECT_NEAR(hand().y, hanging.y, 0.1f);
}

}  // namespace
}  // namespace kestrun::content::cast
